// The bulk odds window against a generated stored-data service whose two race
// days have been filed: its date list, a day run with and without a failing
// race, cancelling and closing during a run, a month run, and how the main
// window keeps and opens it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <set>

#include "AcquisitionWindowSandbox.h"
#include "MainWindow.h"
#include "OzGetForm.h"
#include "io/FileIo.h"
#include "race/DateList.h"

using namespace uitest;

namespace {

// Drives the bulk odds window through its buttons against a Sandbox with filed race cards. Each
// test checks the result three ways: the lines the sandbox feedback recorded, the files written
// under the data folder, and the state of the window's named controls. init gives every test a
// fresh sandbox and window, and cleanup destroys the window before the sandbox it was built from.
// The expected odds files are worked out separately from the service's stored realtime records, so
// a run is judged against the source data rather than against the window's own counts. Runs that
// must be interrupted set feedback.onPendingEvents, so the test can act while a run is still
// going.
const std::string kDay = "2011年05月29日";

// Looks a control up by object name and aborts the whole run with qFatal when it is absent, so a
// renamed control stops the tests loudly instead of handing a null pointer to the checks.
template <typename T>
T* Child(QWidget* window, const char* name) {
  T* child = window->findChild<T*>(name);
  if (!child) qFatal("no control %s", name);
  return child;
}

// Clicks through QTest so the press goes through the event system as a user's would; the tests
// check a run's results straight after this returns.
void Click(QWidget* window, const char* button) {
  QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

}  // namespace

class OzGetFormTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Sandbox> box_;
  // Declared after box_ but reset first in cleanup, because the window is built on the sandbox's
  // context.
  std::unique_ptr<TOzGetForm> form_;

  // Race keys of the day's race file, in file order.
  std::vector<std::string> RaceKeys(const std::string& day) const {
    std::string bytes;
    // An unreadable race file gives no keys, so the callers' size checks fail on it.
    if (!io::ReadFile(box_->DataFile(day + ".jvRA"), bytes).ok()) return {};
    std::vector<std::string> keys;
    // Each key is the 16 characters starting at offset 11 of its line.
    for (const std::string& line : io::SplitLines(bytes)) keys.push_back(line.substr(11, 16));
    return keys;
  }

  // The odds files a complete run of these races writes: one per series the
  // service holds at least one live record of (kinds 0 and 9 are dropped).
  std::set<std::string> ExpectedOddsFiles(const std::vector<std::string>& keys) const {
    std::set<std::string> files;
    for (const std::string& key : keys) {
      for (const auto& [dataspec, extension] :
           {std::pair{"0B41", ".jvO1"}, std::pair{"0B42", ".jvO2"}}) {
        std::string bytes;
        // A race with no stored file for this series adds nothing.
        if (!io::ReadFile(box_->service() / "realtime" / dataspec / (key + ".jvd"), bytes).ok())
          continue;
        for (const std::string& record : io::SplitLines(bytes)) {
          // The third character is read as the record kind. The first record of another kind marks
          // the file as expected, and break skips the rest.
          if (record.size() > 2 && record[2] != '0' && record[2] != '9') {
            // The name is the key from offset 8 on plus the series extension, so each race adds at
            // most two names.
            files.insert(key.substr(8) + extension);
            break;
          }
        }
      }
    }
    return files;
  }

  // Names of every entry in the day's folder, directories included. A day that was never written
  // gives an empty set, and extra files make an equality check fail.
  std::set<std::string> WrittenOddsFiles(const char* raceDay) const {
    std::set<std::string> files;
    const fs::path folder = box_->data() / raceDay;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder))
      files.insert(entry.path().filename().string());
    return files;
  }

  // Counts regular files only and gives 0 when the folder does not exist, which lets a test assert
  // that a day was left untouched.
  int OddsFiles(const char* raceDay) const {
    const fs::path folder = box_->data() / raceDay;
    if (!fs::is_directory(folder)) return 0;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) count += entry.is_regular_file();
    return count;
  }

  // Inform lines in the order they were recorded, with the prefix kept, so comparisons must
  // include it.
  std::vector<std::string> Informs() const { return LinesStartingWith(box_->feedback, "inform: "); }

  QComboBox* Days() { return Child<QComboBox>(form_.get(), "DateCombo"); }

 private slots:
  void init() {
    box_ = std::make_unique<Sandbox>();
    box_->FileRaceCards();
    form_ = std::make_unique<TOzGetForm>(box_->context());
    // The date list comes from the sandbox's data folder and clock and is set before show, so the
    // window is first seen with its days.
    form_->SetDateList(race::BuildDateList(acquire::DataFolder(box_->data()), box_->clock.Now()));
    form_->show();
  }
  void cleanup() {
    form_.reset();
    box_.reset();
  }

  // The last two entries are the two filed days, oldest last, and the first entry is in June. So
  // the list runs newest first, while the selection is the latest day not after the clock's today.
  void dateListIsNewestFirstWithTheLatestDayNotAfterToday() {
    QCOMPARE(form_->windowTitle(), QString::fromUtf8("オッズ一括取得"));
    QCOMPARE(Days()->maxVisibleItems(), 36);
    QStringList items;
    for (int i = 0; i < Days()->count(); ++i) items << Days()->itemText(i);
    // The next weekend's entries are stored too; today is 30 May.
    QCOMPARE(items.mid(items.size() - 2), (QStringList{QString::fromUtf8("2011年05月29日"),
                                                       QString::fromUtf8("2011年05月28日")}));
    QVERIFY(items.first() > QString::fromUtf8("2011年06月"));
    QCOMPARE(Days()->currentText(), Q(kDay));
  }

  // A clean run must count every race in its message and write exactly the expected files, all in
  // the 20110529 folder. It must also leave the controls idle: start and the day list enabled,
  // cancel disabled, progress at 100.
  void dayRunFetchesEveryRaceAndSummarises() {
    const size_t races = RaceKeys(kDay).size();
    QVERIFY(races >= 20);
    Click(form_.get(), "ButtonStart");
    QCOMPARE(
        Informs(),
        (std::vector<std::string>{"inform: " + kDay + "のデータ作成が完了しました。\r\n対象R:" +
                                  std::to_string(races) + "R/エラー発生Rはありませんでした。"}));
    const std::set<std::string> expected = ExpectedOddsFiles(RaceKeys(kDay));
    // More files than races shows that some races carry both series.
    QVERIFY(expected.size() > races);
    QVERIFY(WrittenOddsFiles("20110529") == expected);
    QCOMPARE(OddsFiles("20110528"), 0);
    QCOMPARE(Child<QProgressBar>(form_.get(), "ProgressBar1")->value(), 100);
    QCOMPARE(Child<QLabel>(form_.get(), "ErrorLabel")->text(), QString());
    QVERIFY(Child<QPushButton>(form_.get(), "ButtonStart")->isEnabled());
    QVERIFY(!Child<QPushButton>(form_.get(), "ButtonCancel")->isEnabled());
    QVERIFY(Days()->isEnabled());
  }

  // The fault makes JVRTOpen return -504 for the 0B42 series of the third race only. The run goes
  // past it, so every other expected file is still written and only that race's .jvO2 is absent.
  void aFailingRaceIsShownInTheErrorLabelAndCounted() {
    const std::vector<std::string> keys = RaceKeys(kDay);
    QVERIFY(keys.size() > 3);
    QVERIFY(box_->jvLink().Faults().AddText("JVRTOpen=-504@dataspec:0B42@key:" + keys[2]).ok());
    Click(form_.get(), "ButtonStart");
    SaveShot(form_.get(), "ozget-race-error");
    const QString error = Child<QLabel>(form_.get(), "ErrorLabel")->text();
    QVERIFY2(error.startsWith(QString::fromUtf8("JVRTOpenエラー:[")) && error.endsWith("(-504)"),
             qPrintable(error));
    const std::vector<std::string> informs = Informs();
    QCOMPARE(informs.size(), size_t(1));
    QVERIFY(informs[0].ends_with("【注意】確認してください。⇒エラー発生R:1R"));
    std::set<std::string> expected = ExpectedOddsFiles(keys);
    QCOMPARE(expected.erase(keys[2].substr(8) + ".jvO2"), size_t(1));
    QVERIFY(WrittenOddsFiles("20110529") == expected);
  }

  // The hook runs on each pending-events turn. On the twelfth it tries to close the window, notes
  // whether the month button was enabled, queues a true answer and clicks cancel. The refused
  // close gives the first inform and the cancel gives the other two.
  void cancelDuringADayRunAfterARefusedClose() {
    int turns = 0;
    bool closed = true, monthEnabled = true;
    box_->feedback.onPendingEvents = [&] {
      // Processing events here is what lets the close and the cancel click be handled while the
      // run is still going.
      QCoreApplication::processEvents();
      if (++turns != 12) return;
      SaveShot(form_.get(), "ozget-running");
      closed = form_->close();
      monthEnabled = Child<QPushButton>(form_.get(), "DLmonthBtn")->isEnabled();
      box_->feedback.answers = {true};
      Click(form_.get(), "ButtonCancel");
    };
    Click(form_.get(), "ButtonStart");
    QVERIFY(!closed);
    QVERIFY(form_->isVisible());
    QVERIFY(!monthEnabled);
    QCOMPARE(Informs(),
             (std::vector<std::string>{
                 "inform: "
                 "オッズ取込中は閉じられません。「データ取込中止」で中止してから閉じてください。",
                 "inform: JVCancel:キャンセルされました",
                 "inform: " + kDay +
                     "のデータ作成がキャンセルされしました。データが不完全でないか確認をお奨めしま"
                     "す。"}));
    // Fewer files than a full run shows the cancel stopped the run early.
    QVERIFY(OddsFiles("20110529") < int(ExpectedOddsFiles(RaceKeys(kDay)).size()));
    QCOMPARE(box_->feedback.CountOf("ProgressLabel: JVCancel:キャンセルされました"), 1);

    // The window is usable again and can be closed.
    box_->feedback.onPendingEvents = nullptr;
    // Cleared so the checks below see only the second run's lines.
    box_->feedback.lines.clear();
    Click(form_.get(), "ButtonStart");
    QCOMPARE(Informs().size(), size_t(1));
    QVERIFY(Informs()[0].find("完了しました") != std::string::npos);
    // With no run active, close now succeeds.
    QVERIFY(form_->close());
  }

  // The hook records each change of the shown day, so the run is seen to visit 29 May and then 28
  // May in list order. One ask is answered with the queued true. The run ends with 28 May still
  // selected and odds in both folders.
  void monthRunWalksTheListAndStaysOnTheLastDay() {
    QStringList shown;
    box_->feedback.onPendingEvents = [&] {
      if (shown.isEmpty() || shown.last() != Days()->currentText()) shown << Days()->currentText();
    };
    box_->feedback.answers = {true};
    Click(form_.get(), "DLmonthBtn");
    QCOMPARE(LinesStartingWith(box_->feedback, "ask: ").size(), size_t(1));
    QCOMPARE(Informs(), (std::vector<std::string>{"inform: 2日分のオッズを取り込みました。"}));
    QCOMPARE(shown, (QStringList{Q(kDay), QString::fromUtf8("2011年05月28日")}));
    QCOMPARE(Days()->currentText(), QString::fromUtf8("2011年05月28日"));
    QVERIFY(OddsFiles("20110528") > 0);
    QVERIFY(OddsFiles("20110529") > 0);
    SaveShot(form_.get(), "ozget-after-month");
  }

  // The main window keeps one bulk window as its child. Triggering OzGetBtn twice must show that
  // same window both times, with the latest day selected. The zero-delay timer fires inside the
  // modal loop, reads the day and closes the window, which lets trigger return.
  void mainWindowKeepsTheWindowAndOpensItWithItsList() {
    form_.reset();
    TMainForm mainForm(box_->context());
    mainForm.show();
    auto* bulk = mainForm.findChild<TOzGetForm*>();
    QVERIFY(bulk);
    QAction* ozGetBtn = mainForm.findChild<QAction*>("OzGetBtn");
    QVERIFY(ozGetBtn->isEnabled());
    for (int open = 0; open < 2; ++open) {
      QString shownDay;
      QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // When another modal widget is active, shownDay stays empty and the comparison below
        // reports it.
        if (modal != bulk) return;
        shownDay = bulk->findChild<QComboBox*>("DateCombo")->currentText();
        bulk->close();
      });
      ozGetBtn->trigger();
      QCOMPARE(shownDay, Q(kDay));
    }
    QCOMPARE(mainForm.findChild<TOzGetForm*>(), bulk);  // the same window each time
  }
};

QTEST_MAIN(OzGetFormTest)
#include "tst_ozgetform.moc"
