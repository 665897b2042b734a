// How the main window's page area follows the loads: a table that core hid
// stays hidden on screen, and the clipboard copy refuses while no page is
// shown instead of copying a race the window no longer shows.
//
// Core headers come before Qt's: some name a member "slots".
#include "GeneratedRaceDay.h"
#include "app/RecordingFeedback.h"
#include "io/FileIo.h"
#include "jvlink/StoredJvLink.h"
#include "race/RaceBrowser.h"
//
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "GridView.h"
#include "MainWindow.h"
#include "RaceArea.h"
#include "RacePages.h"

#undef slots

namespace fs = std::filesystem;

namespace {

const char kDay[] = "2014年06月07日";
const int kRace = 10;
const char kNoTableInFront[] = "inform: コピーしたい表をアクティブに(前面に表示)してください。";

}  // namespace

class PageWiringTest : public QObject {
  Q_OBJECT

  fs::path root_;
  app::FixedClock clock_{{2014, 6, 7, 12, 0, 0}};
  jvlink::ManualSteadyTime steady_;
  std::unique_ptr<jvlink::StoredJvLink> jv_;
  app::RecordingFeedback feedback_;
  std::unique_ptr<AppContext> context_;

  app::AppPaths Paths() const { return app::AppPaths(root_ / "app"); }
  static RaceArea* Area(TMainForm& form) { return form.findChild<RaceArea*>("RaceArea"); }

  // A window shown with the day and race kRace selected.
  std::unique_ptr<TMainForm> OpenRace() {
    auto form = std::make_unique<TMainForm>(*context_);
    form->show();
    auto* dates = Area(*form)->findChild<QComboBox*>("DateCombo");
    const int index = dates->findText(QString::fromUtf8(kDay));
    if (index < 0) return form;
    dates->setCurrentIndex(index);
    emit dates->activated(index);
    Area(*form)->findChild<QListWidget*>("DatList")->setCurrentRow(kRace);
    return form;
  }
  static void SelectTime(TMainForm& form, int index) {
    auto* times = Area(form)->findChild<QComboBox*>("TimeCombo");
    times->setCurrentIndex(index);
    emit times->activated(index);
  }
  static void Copy(TMainForm& form) { form.findChild<QAction*>("ClipBtn1")->trigger(); }

 private Q_SLOTS:
  void initTestCase() {
    root_ = fs::temp_directory_path() / "tst_pagewiring";
    fs::remove_all(root_);
    const std::string failed = uitest::FileGeneratedRaceDay(
        {{2014, 6, 7}, kDay, "20140607"}, root_ / "service", Paths(), clock_, steady_,
        feedback_, jv_);
    QVERIFY2(failed.empty(), failed.c_str());
    context_ = std::make_unique<AppContext>(AppContext{Paths(), clock_, *jv_, feedback_});
  }

  void cleanupTestCase() { fs::remove_all(root_); }
  void init() { feedback_.lines.clear(); }

  // With the page area hidden the user looks at no table: the copy gives the
  // message and leaves the clipboard alone, until a race is shown again.
  void copyRefusesWhileThePagesAreHidden() {
    auto form = OpenRace();
    RaceArea* area = Area(*form);
    QCOMPARE(area->browser().selectedRace(), kRace);
    QVERIFY(area->pages()->ShowPage("時系列ｵｯｽﾞ表/単勝"));
    area->HideAnalysisPages();
    QVERIFY(!area->pages()->isVisible());
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("before");
    Copy(*form);
    QCOMPARE(clipboard->text(), QString("before"));
    QCOMPARE(feedback_.lines, (std::vector<std::string>{"beep", kNoTableInFront}));
    QVERIFY(!area->findChild<QLabel*>("ClipNoticeLabel")->isVisible());

    feedback_.lines.clear();
    area->findChild<QListWidget*>("DatList")->setCurrentRow(kRace - 1);
    QVERIFY(area->pages()->isVisible());
    Copy(*form);
    QVERIFY(clipboard->text().startsWith(QString::fromUtf8("[時系列オッズ表]-[単勝]")));
    QVERIFY(feedback_.lines.empty());
  }

  // A time point whose odds file is gone stops the refresh with the race
  // card hidden: it must not go on showing the odds of the time point before.
  // The next race load shows it again.
  void failedTimePointRefreshHidesTheRaceCard() {
    auto form = OpenRace();
    RaceArea* area = Area(*form);
    GridView* card = area->pages()->ViewOf("出馬表");
    QVERIFY(area->pages()->ShowPage("出馬表"));
    QVERIFY(card->isVisible());
    const race::RaceModel& model = area->browser().model();
    QVERIFY(model.timeList.size() > 2);
    const fs::path o1 = model.O1File();
    std::string saved;
    QVERIFY(io::ReadFile(o1, saved).ok());
    fs::remove(o1);

    SelectTime(*form, 0);
    QCOMPARE(feedback_.lines,
             (std::vector<std::string>{"beep", "inform: 該当レースの単複枠オッズが見つかりません。"}));
    QVERIFY(!card->isVisible());
    QVERIFY(area->pages()->isVisible());

    QVERIFY(io::WriteFileAtomic(o1, saved).ok());
    area->findChild<QListWidget*>("DatList")->setCurrentRow(kRace - 1);
    area->findChild<QListWidget*>("DatList")->setCurrentRow(kRace);
    QVERIFY(card->isVisible());
  }
};

QTEST_MAIN(PageWiringTest)
#include "tst_pagewiring.moc"
