// The main window's race views on a data folder filled from a generated
// service: day, race and time selection, header sorting, the three series
// buttons, the clipboard copy and the odds fetch button.
//
// Core headers come before Qt's: some name a member "slots".
#include "GeneratedRaceDay.h"
#include "acquire/DataFolder.h"
#include "analysis/RaceCard.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"
#include "jvlink/StoredJvLink.h"
#include "keiba/RecordField.h"
#include "race/RaceBrowser.h"
//
#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "GridModel.h"
#include "GridView.h"
#include "MainWindow.h"
#include "RaceArea.h"
#include "RacePages.h"

#undef slots

namespace fs = std::filesystem;

namespace {

// Opens the main window on a race day that initTestCase generates once into a temporary folder,
// and checks its race views through their named controls. The date combo, race list and time combo
// drive a RaceBrowser, whose selection and model are compared with labels, page models and
// clipboard text. Every window shares one AppContext and its recording feedback; init only clears
// the feedback lines. Most tests select race 10, then act through emitted signals, button clicks
// or action triggers.
const char kDay[] = "2014年06月07日";

// Passes the explicit byte length, so the whole std::string is read as UTF-8.
QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.data(), utf8.size()); }

// Lines of a CR LF text.
QStringList Lines(const QString& text) {
  // A trailing CR LF leaves an empty last element, which is dropped. So "a\r\nb\r\n" gives two
  // lines, and an empty text gives none.
  QStringList lines = text.split("\r\n");
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

class RaceViewsTest : public QObject {
  Q_OBJECT

  fs::path root_;
  // Fixed at noon on the race day; the next-race check uses "1200" to match it.
  app::FixedClock clock_{{2014, 6, 7, 12, 0, 0}};
  jvlink::ManualSteadyTime steady_;
  // Filled by FileGeneratedRaceDay in initTestCase and dereferenced to build context_, so it must
  // live as long as the context.
  std::unique_ptr<jvlink::StoredJvLink> jv_;
  app::RecordingFeedback feedback_;
  // Built once after the day is filed and shared by every window in every test.
  std::unique_ptr<AppContext> context_;

  app::AppPaths Paths() const { return app::AppPaths(root_ / "app"); }

  // A window shown at its default size with the day selected.
  std::unique_ptr<TMainForm> OpenDay() {
    auto form = std::make_unique<TMainForm>(*context_);
    form->show();
    auto* dates = Find<QComboBox>(*form, "DateCombo");
    const int index = dates->findText(QString::fromUtf8(kDay));
    // When the day is not listed, the window comes back with no day selected and later checks on
    // the browser fail.
    if (index < 0) return form;
    dates->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which is the user-choice signal, so it is emitted
    // by hand to load the day.
    emit dates->activated(index);
    return form;
  }
  static RaceArea* Area(TMainForm& form) { return form.findChild<RaceArea*>("RaceArea"); }
  // A control of the race views (the bulk window has controls of the same names).
  template <typename T, typename Name>
  static T* Find(TMainForm& form, const Name& name) {
    return Area(form)->findChild<T*>(name);
  }
  static GridModel* ModelOf(TMainForm& form, const char* path) {
    return Area(form)->pages()->ViewOf(path)->gridModel();
  }
  // Changing the current row alone loads the race, unlike the combos, so no signal is emitted
  // here.
  static void SelectRace(TMainForm& form, int row) {
    Find<QListWidget>(form, "DatList")->setCurrentRow(row);
  }

 private Q_SLOTS:
  void initTestCase() {
    root_ = fs::temp_directory_path() / "tst_raceviews";
    // Leftovers from an earlier run are removed before the day is filed.
    fs::remove_all(root_);
    const std::string failed = uitest::FileGeneratedRaceDay(
        {{2014, 6, 7}, kDay, "20140607"}, root_ / "service", Paths(), clock_, steady_,
        feedback_, jv_);
    // An empty string means the day was filed; any other text becomes the failure message.
    QVERIFY2(failed.empty(), failed.c_str());
    const app::AppPaths paths = Paths();
    context_ = std::make_unique<AppContext>(AppContext{paths, clock_, *jv_, feedback_});
  }

  void cleanupTestCase() { fs::remove_all(root_); }
  void init() { feedback_.lines.clear(); }

  void selectingDayRaceAndTimePoint() {
    auto form = OpenDay();
    race::RaceBrowser& browser = Area(*form)->browser();
    QCOMPARE(Q(browser.selectedDay()), QString::fromUtf8(kDay));
    auto* races = Find<QListWidget>(*form, "DatList");
    QCOMPARE(races->count(), static_cast<int>(browser.catalogue().raceList.size()));
    QVERIFY(races->count() >= 24);
    // List text and the catalogue's race list must match at the same index.
    QCOMPARE(races->item(10)->text(), Q(browser.catalogue().raceList[10]));

    SelectRace(*form, 10);
    QCOMPARE(browser.selectedRace(), 10);
    auto* times = Find<QComboBox>(*form, "TimeCombo");
    QVERIFY(times->count() > 3);
    QCOMPARE(Find<QLabel>(*form, "Label3Dj2")->text().trimmed(),
             QString::number(times->count()));
    QCOMPARE(times->currentIndex(), times->count() - 1);  // the latest after a load
    const QString title = Find<QLabel>(*form, "TitleLabel1")->text();
    // Row 10 is the eleventh race, so the title contains 11R.
    QVERIFY2(title.contains(QString::fromUtf8("11R")), qPrintable(title));

    // The race card has one row per runner and the model passes Qt's checks.
    GridModel* card = ModelOf(*form, "出馬表");
    // The tester checks the model on every change for as long as it lives, which is to the end of
    // this test.
    QAbstractItemModelTester tester(card, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(card->rowCount(), browser.model().runnerCount);
    QCOMPARE(card->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("枠\n番"));

    // The first time point: the time label, the totals and the card follow it.
    const QString latestTime = Find<QLabel>(*form, "CurJikokuLabel")->text();
    const QString latestTotal = Find<QLabel>(*form, "ThyokeiLabel")->text();
    emit times->activated(0);
    QCOMPARE(browser.model().selectedTime, 0);
    const QString firstTime = Find<QLabel>(*form, "CurJikokuLabel")->text();
    // The time label shows the last five characters of the combo item.
    QCOMPARE(firstTime, times->itemText(0).right(5));
    QVERIFY(firstTime != latestTime);
    QVERIFY(Find<QLabel>(*form, "ThyokeiLabel")->text() != latestTotal);
    // Stepping back from the first time point does nothing; forward moves one.
    Find<QPushButton>(*form, "B4TimeBtn")->click();
    QCOMPARE(times->currentIndex(), 0);
    Find<QPushButton>(*form, "AfTimeBtn")->click();
    QCOMPARE(times->currentIndex(), 1);

    // Race steps and the next race to start at 12:00 on the race day.
    Find<QPushButton>(*form, "AfRBtn")->click();
    QCOMPARE(races->currentRow(), 11);
    Find<QPushButton>(*form, "NextRaceBtn")->click();
    // The expected row is computed separately from the catalogue for 12:00, the fixed clock's
    // time.
    const int next = race::NextRaceIndex(browser.catalogue(), "1200");
    QVERIFY(next >= 0);
    QCOMPARE(races->currentRow(), next);
  }

  // Every page path that RaceGridPages lists must have rows and pass the tester. Reset is called
  // while the tester still watches, so reset handling is checked too.
  void everyPageModelPassesTheModelTester() {
    auto form = OpenDay();
    SelectRace(*form, 10);
    for (const analysis::GridPage& page : analysis::RaceGridPages()) {
      GridModel* model = ModelOf(*form, page.path.c_str());
      QAbstractItemModelTester tester(model,
                                      QAbstractItemModelTester::FailureReportingMode::QtTest);
      QVERIFY2(model->rowCount() > 0, page.path.c_str());
      model->Reset();
    }
  }

  void sortingTheRaceCardByFinish() {
    auto form = OpenDay();
    SelectRace(*form, 10);
    GridView* view = Area(*form)->pages()->ViewOf("出馬表");
    GridModel* card = view->gridModel();
    const int finish = analysis::kCardFinish;
    QVERIFY(view->IsSortable(finish));
    QVERIFY(!view->IsSortable(2));  // the horse name does not sort
    auto finishes = [&] {
      std::vector<int> values;
      for (int r = 0; r < card->rowCount(); ++r) {
        const QString text = card->index(r, finish).data(Qt::EditRole).toString().trimmed();
        // A blank or full-width-space finish counts as 99, so runners with no finish come after
        // every placed runner in the ascending check.
        values.push_back(text.isEmpty() || text == QString::fromUtf8("　") ? 99 : text.toInt());
      }
      return values;
    };
    // Header presses are emitted directly: the first sorts ascending, the second descending.
    emit view->horizontalHeader()->sectionPressed(finish);
    std::vector<int> ascending = finishes();
    QCOMPARE(ascending.front(), 1);
    QVERIFY(std::is_sorted(ascending.begin(), ascending.end()));
    emit view->horizontalHeader()->sectionPressed(finish);
    std::vector<int> descending = finishes();
    QVERIFY(std::is_sorted(descending.rbegin(), descending.rend()));
    // Re-selecting the time point writes the rows in horse order again.
    auto* times = Find<QComboBox>(*form, "TimeCombo");
    emit times->activated(times->currentIndex());
    QCOMPARE(card->index(0, 1).data().toString().trimmed(), QString("1"));
    // A press on a column that does not sort changes nothing.
    const QString firstName = card->index(0, 2).data().toString();
    emit view->horizontalHeader()->sectionPressed(2);
    QCOMPARE(card->index(0, 2).data().toString(), firstName);
  }

  void threeSeriesButtonsSelectTheirTimePoints() {
    auto form = OpenDay();
    SelectRace(*form, 10);
    const race::RaceModel& model = Area(*form)->browser().model();
    auto* times = Find<QComboBox>(*form, "TimeCombo");
    for (int b = 0; b < 3; ++b) {
      // SpeedButton3 to SpeedButton5 map to model.buttons 0 to 2. A button with a negative index
      // is checked only for its caption, since it has no time point to select.
      auto* button = Find<QToolButton>(*form, QString("SpeedButton%1").arg(3 + b));
      QCOMPARE(button->text(), Q(model.buttons[b].caption));
      if (model.buttons[b].index < 0) continue;
      button->click();
      QVERIFY(button->isChecked());
      QCOMPARE(times->currentIndex(), model.buttons[b].index);
      QCOMPARE(Find<QLabel>(*form, "CurJikokuLabel")->text(), button->text());
    }
    QCOMPARE(Find<QLabel>(*form, "JikokuLabel1")->text(), Q(model.labels.seriesTimes[0]));
  }

  void clipboardCopiesTheFrontPage() {
    auto form = OpenDay();
    SelectRace(*form, 10);
    RacePages* pages = Area(*form)->pages();
    QVERIFY(pages->ShowPage("時系列ｵｯｽﾞ表/馬連"));
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText("before");
    form->findChild<QAction*>("ClipBtn1")->trigger();
    const QStringList lines = Lines(clipboard->text());
    // The checks below read up to index 6, so at least seven lines are needed.
    QVERIFY(lines.size() > 6);
    QCOMPARE(lines[0], QString::fromUtf8("[時系列オッズ表]-[馬連]") +
                           Find<QLabel>(*form, "TitleLabel1")->text());
    QCOMPARE(lines[4], QString());
    GridModel* quinella = ModelOf(*form, "時系列ｵｯｽﾞ表/馬連");
    // Five lines with the fifth empty, one more line, then one per model row. A 20-row model
    // therefore gives 26 lines.
    QCOMPARE(lines.size(), 5 + 1 + quinella->rowCount());
    QCOMPARE(lines[6].split('\t').size(), quinella->columnCount());
    auto* notice = Find<QLabel>(*form, "ClipNoticeLabel");
    QVERIFY(notice->isVisible());
    // The notice hides itself later; QTRY polls for up to three seconds while events run.
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), 3000);
    QVERIFY(feedback_.lines.empty());

    // The results page has no table: a message, and the clipboard is left alone.
    QVERIFY(pages->ShowPage("成績結果"));
    clipboard->setText("before");
    form->findChild<QAction*>("ClipBtn1")->trigger();
    QCOMPARE(clipboard->text(), QString("before"));
    QCOMPARE(feedback_.lines, (std::vector<std::string>{
                                  "beep", "inform: コピーしたい表をアクティブに(前面に表示)してください。"}));
  }

  void oddsFetchButtonStoresTheRaceOdds() {
    auto form = OpenDay();
    SelectRace(*form, 5);
    race::RaceBrowser& browser = Area(*form)->browser();
    const fs::path o1 = browser.model().O1File(), o2 = browser.model().O2File();
    QVERIFY(fs::exists(o1) && fs::exists(o2));
    fs::remove(o1);
    fs::remove(o2);
    // Switching away and back reloads race 5 with its odds files gone. That brings up the notice
    // and empties the time list.
    SelectRace(*form, 4);
    SelectRace(*form, 5);
    auto* notice = Find<QLabel>(*form, "NoOddsNotice");
    QVERIFY(notice->isVisible());
    // The notice hides neither a horse's row of the race card nor the header.
    GridView* card = Area(*form)->pages()->ViewOf("出馬表");
    // Both rectangles are mapped into the main window's coordinates so they can be compared.
    const QRect cardRect(card->mapTo(form.get(), QPoint(0, 0)), card->size());
    const QRect noticeRect(notice->mapTo(form.get(), QPoint(0, 0)), notice->size());
    QVERIFY2(!noticeRect.intersects(cardRect), "notice over the race card grid");
    QVERIFY(form->rect().contains(noticeRect));
    QCOMPARE(Find<QComboBox>(*form, "TimeCombo")->count(), 0);

    // The fetch must write both files again and reload the day, keeping race 5 selected.
    form->findChild<QAction*>("SokuhoOddsBtn")->trigger();
    QVERIFY(fs::exists(o1) && fs::exists(o2));
    QCOMPARE(browser.selectedRace(), 5);  // the day reload keeps the race
    QVERIFY(Find<QComboBox>(*form, "TimeCombo")->count() > 3);
    QVERIFY(!notice->isVisible());
    QCOMPARE(Find<QLabel>(*form, "DLlabel")->text(), QString());
  }

  // Closing the accumulated-acquisition window rebuilds the date list; the
  // race that was shown is gone from the lists, so its pages go too.
  void closingTheAcquisitionWindowHidesTheRaceShownBefore() {
    auto form = OpenDay();
    SelectRace(*form, 3);
    auto* pages = Area(*form)->pages();
    QVERIFY(pages->isVisible());
    bool opened = false;
    // JVBtn runs a modal window. This zero-delay timer fires inside its event loop and closes
    // whatever modal is active, so trigger returns.
    QTimer::singleShot(0, [&] {
      QWidget* window = QApplication::activeModalWidget();
      if (!window) return;
      opened = true;
      window->close();
    });
    form->findChild<QAction*>("JVBtn")->trigger();
    QVERIFY(opened);
    QVERIFY(Find<QComboBox>(*form, "DateCombo")->findText(QString::fromUtf8(kDay)) >= 0);
    // The race list stays empty until a day is picked again, although the day is still in the date
    // list.
    QCOMPARE(Find<QListWidget>(*form, "DatList")->count(), 0);
    QVERIFY(!pages->isVisible());
    QCOMPARE(Find<QLabel>(*form, "CurJikokuLabel")->text(), QString());
    QCOMPARE(Find<QToolButton>(*form, "SpeedButton3")->text(), QString("-"));
    // The strips keep their size: the hidden pages leave their room empty.
    QVERIFY(Find<QWidget>(*form, "HeaderPanel")->height() < 120);
    QVERIFY(Find<QWidget>(*form, "TimePointStrip")->height() < 120);

    // Picking a day again shows its race.
    auto* dates = Find<QComboBox>(*form, "DateCombo");
    const int index = dates->findText(QString::fromUtf8(kDay));
    dates->setCurrentIndex(index);
    emit dates->activated(index);
    QVERIFY(pages->isVisible());
    QVERIFY(!Find<QLabel>(*form, "CurJikokuLabel")->text().isEmpty());
  }

  void defaultWindowShowsTheHeaderWithoutCutting() {
    auto form = OpenDay();
    SelectRace(*form, 10);
    // The label width checks below are made at this default size of 1000 by 700.
    QCOMPARE(form->size(), QSize(1000, 700));
    // Pictures to look at, when asked for.
    const QString shots = qEnvironmentVariable("PALISANDRO_UI_SHOTS");
    if (!shots.isEmpty()) {
      form->grab().save(shots + "/race-card.png");
      emit Area(*form)->pages()->ViewOf("出馬表")->horizontalHeader()->sectionPressed(
          analysis::kCardFinish);
      form->grab().save(shots + "/race-card-by-finish.png");
      const char* const pages[][2] = {
          {"時系列ｵｯｽﾞ表/馬連", "quinella-odds-series"},
          {"異常オッズ発見/単複比較/単÷複", "abnormal-ratio"},
          {"異常オッズ発見/時差比較/単勝", "abnormal-time"},
          {"券種別オッズ比較", "bet-types"},
          {"断層表/単勝", "gaps"},
          {"馬連マトリクス", "matrix"},
          {"馬連・枠連", "bracket-quinella"},
          {"オッズ閲覧", "browsing"},
          {"グラフ", "charts"},
          {"得票推移グラフ", "vote-trend"},
          {"WIN5", "win5"}};
      for (const auto& [path, file] : pages) {
        Area(*form)->pages()->ShowPage(path);
        form->grab().save(shots + "/" + file + ".png");
      }
      // The loop leaves the last listed page in front, so the card page is shown again before the
      // label checks.
      Area(*form)->pages()->ShowPage("出馬表");
    }
    for (const char* name : {"TitleLabel1", "TitleLabel2", "TitleLabel3", "TitleLabel4",
                             "BashoLabel", "RaceLabel", "CurJikokuLabel", "ThyokeiLabel"}) {
      auto* label = Find<QLabel>(*form, name);
      // A label narrower than its size hint would cut its text.
      QVERIFY2(label->width() >= label->sizeHint().width(), name);
    }
    auto* races = Find<QListWidget>(*form, "DatList");
    // The race list must have room for more than five rows.
    QVERIFY(races->height() > 5 * races->sizeHintForRow(0));
  }
};

QTEST_MAIN(RaceViewsTest)
#include "tst_raceviews.moc"
