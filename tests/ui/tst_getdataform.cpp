// The accumulated-data window against a generated stored-data service: what
// it opens with, a whole acquisition driven by its own poll timer, cancelling
// while downloading and while reading, and closing during a run.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "AcquisitionWindowSandbox.h"
#include "GetDataForm.h"
#include "MainWindow.h"
#include "OzGetForm.h"
#include "app/SettingsKeys.h"

using namespace uitest;

namespace {

constexpr const char* kStartNotice =
    "inform: 2011年05月20日21時15分40秒以降のデータ取込を開始します。データ作成が終了するまで"
    "本ソフトを操作したり他のアプリケーションを操作することは極力避けてください。";

template <typename T>
T* Child(QWidget* window, const char* name) {
  T* child = window->findChild<T*>(name);
  if (!child) qFatal("no control %s", name);
  return child;
}

QString LabelText(QWidget* window, const char* name) { return Child<QLabel>(window, name)->text(); }

void Click(QWidget* window, const char* button) {
  QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

}  // namespace

class GetDataFormTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Sandbox> box_;

  // Shows the window set for set-up data from 20 May 2011; the picker sets the
  // day, the time of day stays that of the proposed start (21:15:40).
  std::unique_ptr<TGetDataForm> OpenWindow() {
    box_->InitJvLink();
    auto form = std::make_unique<TGetDataForm>(box_->context());
    form->show();
    Child<QDateEdit>(form.get(), "DateTimePicker1")->setDate(QDate(2011, 5, 20));
    Child<QRadioButton>(form.get(), "rbtSetup")->setChecked(true);
    return form;
  }

  // Lets the poll timer run while the simulated download advances a second
  // at a time, until the acquisition ends.
  void RunToTheEnd(TGetDataForm& form, int maxSeconds = 60) {
    for (int i = 0; i < maxSeconds && form.running(); ++i) AdvanceOneSecond(form);
    QVERIFY(!form.running());
  }

  // Moves the simulated download on by a second and lets the poll timer see
  // it before the next step, however slow the machine: a poll that only ran
  // after two steps would skip a count on the progress label.
  void AdvanceOneSecond(TGetDataForm& form) {
    const std::size_t shown = box_->feedback.lines.size();
    box_->steadyTime.Advance(std::chrono::seconds(1));
    // Not a check: a second without a new count simply moves on.
    static_cast<void>(QTest::qWaitFor(
        [&] { return box_->feedback.lines.size() > shown || !form.running(); }, 2000));
  }

  std::string LastTime() const {
    return app::settings::Read(box_->settings(), app::settings::kJvDataGetLastTime);
  }

  void ExpectIdleControls(TGetDataForm& form) {
    QVERIFY(Child<QPushButton>(&form, "ButtonStart")->isEnabled());
    QVERIFY(!Child<QPushButton>(&form, "ButtonCancel")->isEnabled());
    QVERIFY(Child<QDateEdit>(&form, "DateTimePicker1")->isEnabled());
    QVERIFY(!Child<QTimer>(&form, "TimerJVStatus")->isActive());
  }

 private slots:
  // One file a second, so the download takes several polls.
  void init() { box_ = std::make_unique<Sandbox>(/*downloadFilesPerSecond=*/1); }
  void cleanup() { box_.reset(); }

  void firstOpeningProposesSetupDataFromAYearBack() {
    TGetDataForm form(box_->context());
    QCOMPARE(form.windowTitle(), QString::fromUtf8("ＪＶデータ取込"));
    QVERIFY(Child<QRadioButton>(&form, "rbtSetup")->isChecked());
    QCOMPARE(Child<QDateEdit>(&form, "DateTimePicker1")->date(), QDate(2010, 5, 30));
    QCOMPARE(LabelText(&form, "GetDateLabel"), QString::fromUtf8("2010年05月30日"));
    // The label follows the picker.
    Child<QDateEdit>(&form, "DateTimePicker1")->setDate(QDate(2011, 2, 3));
    QCOMPARE(LabelText(&form, "GetDateLabel"), QString::fromUtf8("2011年02月03日"));
    ExpectIdleControls(form);
  }

  void storedLastTimeGivesNormalDataFromThere() {
    app::IniFile ini = box_->settings();
    app::settings::Write(ini, app::settings::kJvDataGetLastTime, "2011/05/29 18:00:00");
    TGetDataForm form(box_->context());
    QVERIFY(Child<QRadioButton>(&form, "rbtNormal")->isChecked());
    QCOMPARE(Child<QDateEdit>(&form, "DateTimePicker1")->date(), QDate(2011, 5, 29));
    QCOMPARE(LabelText(&form, "GetDateLabel"), QString::fromUtf8("2011年05月29日"));
  }

  void acquisitionRunsFromDownloadToTheStoredDays() {
    auto form = OpenWindow();
    box_->feedback.recordBars = true;
    Click(form.get(), "ButtonStart");
    QCOMPARE(box_->feedback.lines.front(), std::string(kStartNotice));
    QVERIFY(form->running());
    QVERIFY(Child<QTimer>(form.get(), "TimerJVStatus")->isActive());
    QVERIFY(!Child<QPushButton>(form.get(), "ButtonStart")->isEnabled());
    QVERIFY(Child<QPushButton>(form.get(), "ButtonCancel")->isEnabled());
    const int files = Child<QProgressBar>(form.get(), "ProgressBar1")->maximum();
    QVERIFY(files >= 3);
    QCOMPARE(LabelText(form.get(), "ProgressLabel"), QString::fromUtf8("ダウンロード中・・・"));
    AdvanceOneSecond(*form);
    SaveShot(form.get(), "getdata-downloading");

    RunToTheEnd(*form);
    SaveShot(form.get(), "getdata-complete");
    const auto& feedback = box_->feedback;
    // Every file was counted on the way, then every file read.
    for (int n = 1; n <= files; ++n) {
      const std::string downloaded = "ProgressLabel: ダウンロード中．．．(" + std::to_string(n) +
                                     "/" + std::to_string(files) + ")";
      QVERIFY2(feedback.CountOf(downloaded) >= 1, downloaded.c_str());
    }
    QVERIFY(!LinesStartingWith(feedback, "MkDataLabel: 開催:2011年05月28日").empty());
    QVERIFY(!LinesStartingWith(feedback, "MkDataLabel: 馬毎:").empty());
    QCOMPARE(LabelText(form.get(), "ProgressLabel"),
             QString::fromUtf8("データ作成が完了しました。"));
    QCOMPARE(Child<QProgressBar>(form.get(), "ProgressBar1")->value(), 0);
    QCOMPARE(Child<QProgressBar>(form.get(), "ProgressBar2")->value(), 0);
    // The stream is closed: normal cursor, and a beep for the end.
    QCOMPARE(std::vector<std::string>(feedback.lines.end() - 2, feedback.lines.end()),
             (std::vector<std::string>{"busy: off", "beep"}));
    ExpectIdleControls(*form);

    QVERIFY(fs::exists(box_->DataFile("2011年05月28日.jvRA")));
    QVERIFY(fs::exists(box_->DataFile("2011年05月29日.jvRA")));
    QVERIFY(fs::exists(box_->DataFile("2011年05月29日.jvHR")));
    // The next start begins at the last file read, in the settings and on screen.
    const std::string last = LastTime();
    QVERIFY(!last.empty());
    const QDate lastDay = QDate::fromString(Q(last.substr(0, 10)), "yyyy/MM/dd");
    QCOMPARE(Child<QDateEdit>(form.get(), "DateTimePicker1")->date(), lastDay);
    QCOMPARE(LabelText(form.get(), "GetDateLabel"),
             lastDay.toString(QString::fromUtf8("yyyy年MM月dd日")));
    TGetDataForm reopened(box_->context());
    QVERIFY(Child<QRadioButton>(&reopened, "rbtNormal")->isChecked());
    QCOMPARE(Child<QDateEdit>(&reopened, "DateTimePicker1")->date(), lastDay);
  }

  void cancelWhileDownloadingStopsThePollAndTheNextStartWorks() {
    auto form = OpenWindow();
    Click(form.get(), "ButtonStart");
    AdvanceOneSecond(*form);
    QVERIFY(form->running());
    box_->feedback.answers = {true};
    Click(form.get(), "ButtonCancel");
    QVERIFY(!form->running());
    QCOMPARE(LabelText(form.get(), "ProgressLabel"),
             QString::fromUtf8("JVCancel:キャンセルされました"));
    QCOMPARE(box_->feedback.CountOf("inform: JVCancel:キャンセルされました"), 1);
    ExpectIdleControls(*form);
    QCOMPARE(LastTime(), std::string());

    box_->feedback.lines.clear();
    Click(form.get(), "ButtonStart");
    RunToTheEnd(*form);
    QVERIFY(LinesStartingWith(box_->feedback, "inform: JV").empty());  // no -202 or other error
    QCOMPARE(LabelText(form.get(), "ProgressLabel"),
             QString::fromUtf8("データ作成が完了しました。"));
    QVERIFY(!LastTime().empty());
  }

  void duringTheReadLoopCloseIsRefusedAndCancelEndsTheRun() {
    auto form = OpenWindow();
    int turns = 0;
    bool closed = true, startEnabled = true;
    box_->feedback.onPendingEvents = [&] {
      QCoreApplication::processEvents();
      if (++turns == 200) {
        SaveShot(form.get(), "getdata-reading");
        closed = form->close();
        startEnabled = Child<QPushButton>(form.get(), "ButtonStart")->isEnabled();
        Click(form.get(), "ButtonStart");  // disabled: nothing happens
        box_->feedback.answers = {true};
        Click(form.get(), "ButtonCancel");
      }
    };
    Click(form.get(), "ButtonStart");
    RunToTheEnd(*form);
    QVERIFY(turns >= 200);
    QVERIFY(!closed);
    QVERIFY(form->isVisible());
    QVERIFY(!startEnabled);
    QCOMPARE(box_->feedback.CountOf(kStartNotice), 1);
    QCOMPARE(box_->feedback.CountOf(
                 "inform: "
                 "データ取込中は閉じられません。「データ取込中止」で中止してから閉じてください。"),
             1);
    QCOMPARE(box_->feedback.CountOf("inform: JVCancel:キャンセルされました"), 1);
    QCOMPARE(LabelText(form.get(), "ProgressLabel"),
             QString::fromUtf8("JVCancel:キャンセルされました"));
    QCOMPARE(LastTime(), std::string());  // an interrupted run starts from the same point again
    ExpectIdleControls(*form);

    // The stream was closed: a new start reads everything.
    box_->feedback.onPendingEvents = nullptr;
    box_->feedback.lines.clear();
    Click(form.get(), "ButtonStart");
    RunToTheEnd(*form);
    QCOMPARE(LabelText(form.get(), "ProgressLabel"),
             QString::fromUtf8("データ作成が完了しました。"));
    QVERIFY(form->close());
  }

  void mainWindowOpensTheWindowAndRebuildsTheDateListWhenItCloses() {
    TMainForm mainForm(box_->context());
    mainForm.show();
    auto* bulkDays = mainForm.findChild<TOzGetForm*>()->findChild<QComboBox*>("DateCombo");
    QCOMPARE(bulkDays->count(), 0);
    QAction* jvBtn = mainForm.findChild<QAction*>("JVBtn");
    QVERIFY(jvBtn->isEnabled());
    bool opened = false;
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<TGetDataForm*>(QApplication::activeModalWidget());
      if (!form) return;
      opened = true;
      // Days filed while the window is open appear once it closes.
      box_->FileRaceCards();
      form->close();
    });
    jvBtn->trigger();
    QVERIFY(opened);
    QVERIFY(bulkDays->count() >= 2);
    QVERIFY(bulkDays->findText(QString::fromUtf8("2011年05月29日")) >= 0);
    QVERIFY(mainForm.findChildren<TGetDataForm*>().isEmpty());  // freed when closed
  }
};

QTEST_MAIN(GetDataFormTest)
#include "tst_getdataform.moc"
