// The specific-time odds dialog over a generated race day: how the main
// window opens it, the settings it opens with and stores on closing, and the
// export it runs (files, busy cursor, opening the files, a file it cannot write).
//
// Core headers come before Qt's: some name a member "slots".
#include "acquire/Acceptance.h"
#include "acquire/DataFolder.h"
#include "acquire/DataStore.h"
#include "io/FileIo.h"
#include "race/RaceBrowser.h"
#include "sample/DayRecords.h"
#include "sample/RaceCalendar.h"
#include "sample/SampleDay.h"
//
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "AcquisitionWindowSandbox.h"
#include "IdleJvLink.h"
#include "MainWindow.h"
#include "RaceArea.h"
#include "SpinEdit.h"
#include "TokuteiJikokuForm.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"

#undef slots

namespace fs = std::filesystem;

namespace {

// Tests the specific-time odds dialog over a day generated with a fixed seed and stored straight
// into a Data folder. The link is idle and the clock is set to the morning after the race day.
// initTestCase stores the day once. init removes recorded feedback, the CSV output folder and the
// ini file, so each test starts from default settings and no output. Tests either open the dialog
// through RunN9 and act on it from inside its modal loop, or build it directly over the browser of
// a window with the day selected. Results are read from feedback lines, the CSV folder and the ini
// file.
const char kDay[] = "2011年05月28日";
// Names written when odds, the first choice of the second group, are exported. The second choice
// gives the same prefixes with NIN instead.
const char* const kOddsFiles[] = {"TAN20110528OZ.CSV", "FUK20110528OZ.CSV", "WAK20110528OZ.CSV",
                                  "UMA20110528OZ.CSV"};

// Race cards and every race's odds series of one generated day, stored as
// the acquisitions store them.
void StoreGeneratedDay(const fs::path& data) {
  // One seed for rosters, race days and simulation makes the stored day the same on every run.
  const uint64_t seed = 4;
  const sample::Date date{2011, 5, 28};
  const sample::Rosters rosters = sample::BuildRosters(seed);
  // Only the first generated race day is used.
  const sample::RaceDay raceDay = sample::BuildRaceDays(date, 1, std::nullopt, seed).front();
  const sample::SampleDay day = sample::SimulateDay(raceDay, rosters, false, -1, 0, seed);
  acquire::DataStore store{acquire::DataFolder(data)};
  store.SetWriteBack(true);
  for (const std::string& record : sample::RaceRecords(day, sample::RaceStage::Card, '7', date)) {
    acquire::StoreAccumulated(store, record, 20110501);
  }
  // Without stored cards no test can work, so a failed flush aborts the run.
  if (!store.Flush().ok()) qFatal("race cards not stored");
  auto lines = [](std::vector<std::string> records) {
    // Each odds record ends in CR LF, and the last two characters are cut so the saved series hold
    // bare lines.
    for (std::string& record : records) record.resize(record.size() - 2);  // CR LF
    return records;
  };
  for (const sample::SimulatedRace& race : day.races) {
    const sample::OddsSeries series = sample::OddsRecords(race);
    // Both series of every race must be saved, or the run aborts.
    if (!store.SaveRaceOdds(lines(series.o1), ".jvO1").ok() ||
        !store.SaveRaceOdds(lines(series.o2), ".jvO2").ok()) {
      qFatal("odds not stored");
    }
  }
}

// Records the files the desktop would open.
class OpenedFiles : public QObject {
  Q_OBJECT
 public:
  QStringList names;
  // Called by name through QDesktopServices once registered as the handler for file URLs. Only the
  // file name is kept, so the checks do not depend on the temporary folder's path.
  Q_INVOKABLE void open(const QUrl& url) { names << QFileInfo(url.toLocalFile()).fileName(); }
};

// Looks a control up by object name and aborts the run with qFatal when it is missing.
template <typename T>
T* Child(QWidget* parent, const char* name) {
  T* child = parent->findChild<T*>(name);
  if (!child) qFatal("no %s", name);
  return child;
}

// Index of the checked radio button in findChildren order, or -1 when none is checked.
int CheckedIndex(QWidget* dialog, const char* groupName) {
  const auto buttons = Child<QGroupBox>(dialog, groupName)->findChildren<QRadioButton*>();
  for (int i = 0; i < buttons.size(); ++i) {
    if (buttons[i]->isChecked()) return i;
  }
  return -1;
}

// Captions in the same findChildren order, so their indices match CheckedIndex.
QStringList Captions(QWidget* dialog, const char* groupName) {
  QStringList captions;
  for (auto* button : Child<QGroupBox>(dialog, groupName)->findChildren<QRadioButton*>()) {
    captions << button->text();
  }
  return captions;
}

}  // namespace

class TokuteiJikokuFormTest : public QObject {
  Q_OBJECT

  fs::path root_;
  // Nine o'clock on the 29th, the morning after the stored race day.
  app::FixedClock clock_{{2011, 5, 29, 9, 0, 0}};
  IdleJvLink jv_;
  app::RecordingFeedback feedback_;
  std::unique_ptr<AppContext> context_;

  fs::path CsvFolder() const { return root_ / "CSV"; }
  app::IniFile Ini() const { return app::IniFile(root_ / "Vantelscope2.ini"); }
  // A key that was never stored reads as "(none)", which makes the comparison show it.
  std::string Stored(const char* key) const { return Ini().ReadString("CSVTime", key, "(none)"); }

  // The main window shown, with the generated day selected when asked.
  std::unique_ptr<TMainForm> OpenMain(bool selectDay) {
    auto form = std::make_unique<TMainForm>(*context_);
    form->show();
    // Only a warning, so the test goes on even when the window is not exposed.
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("main window not exposed");
    if (!selectDay) return form;
    auto* dates = form->findChild<RaceArea*>("RaceArea")->findChild<QComboBox*>("DateCombo");
    const int index = dates->findText(QString::fromUtf8(kDay));
    // Every later check depends on the day, so its absence aborts the run.
    if (index < 0) qFatal("the generated day is not listed");
    dates->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so it is emitted by hand to load the day.
    emit dates->activated(index);
    return form;
  }
  static race::RaceBrowser& Browser(TMainForm& form) {
    return form.findChild<RaceArea*>("RaceArea")->browser();
  }

  // Triggers N9 and runs `inDialog` on the modal dialog it opens, which is
  // then closed; false when no dialog opened.
  bool RunN9(TMainForm& form, const std::function<void(QDialog&)>& inDialog) {
    bool opened = false;
    // The timer fires once the dialog's modal loop runs. If nothing modal is active, the callback
    // returns and opened stays false.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      opened = true;
      inDialog(*dialog);
      dialog->close();
    });
    form.findChild<QAction*>("N9")->trigger();
    return opened;
  }

  // The export's results are checked right after this click returns.
  void Click(QDialog& dialog) {
    QTest::mouseClick(Child<QPushButton>(&dialog, "CsvOutBtn"), Qt::LeftButton);
  }

 private Q_SLOTS:
  void initTestCase() {
    // The process id in the folder name keeps runs of this test apart.
    root_ = fs::temp_directory_path() / ("tst_tokuteijikokuform-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "Data");
    StoreGeneratedDay(root_ / "Data");
    feedback_.recordBars = true;  // the busy cursor too
    context_ = std::make_unique<AppContext>(AppContext{app::AppPaths(root_), clock_, jv_, feedback_});
  }

  void cleanupTestCase() { fs::remove_all(root_); }

  // With the ini file gone, the dialog opens with its defaults unless a test writes settings
  // first.
  void init() {
    feedback_.lines.clear();
    fs::remove_all(CsvFolder());
    fs::remove(root_ / "Vantelscope2.ini");
  }

  // With no day selected the action stays enabled but opens no dialog; it beeps and informs
  // instead. Feedback is cleared after the window opens so only the action's lines are compared.
  void withoutADayTheMenuBeepsAndExplains() {
    auto form = OpenMain(false);
    QVERIFY(form->findChild<QAction*>("N9")->isEnabled());
    feedback_.lines.clear();
    QVERIFY(!RunN9(*form, [](QDialog&) {}));
    QCOMPARE(feedback_.lines,
             (std::vector<std::string>{"beep", "inform: 開催日が選択されていません。"}));
  }

  void opensModallyCentredWithTheDefaultsAndTheOfferedRanges() {
    auto form = OpenMain(true);
    QTest::qWait(50);  // placement settles
    const bool opened = RunN9(*form, [&](QDialog& dialog) {
      QCOMPARE(dialog.windowTitle(), QString::fromUtf8("特定時刻オッズ出力"));
      QVERIFY(dialog.isModal());
      QCOMPARE(dialog.parentWidget(), form.get());
      const QRect main = form->frameGeometry();
      // The middle third of the main frame in each direction must hold the dialog's centre. A
      // 900-wide frame allows x from 300 to 600.
      const QRect middle = main.adjusted(main.width() / 3, main.height() / 3, -main.width() / 3,
                                         -main.height() / 3);
      QVERIFY(middle.contains(dialog.frameGeometry().center()));

      QCOMPARE(Child<QGroupBox>(&dialog, "RadioGroup1")->title(),
               QString::fromUtf8("取得する時刻の種類"));
      QCOMPARE(Captions(&dialog, "RadioGroup1"),
               QString::fromUtf8("当日特定時刻,前日特定時刻,発走前時刻").split(','));
      QCOMPARE(Captions(&dialog, "RadioGroup2"), QString::fromUtf8("オッズ,人気順位").split(','));
      QCOMPARE(CheckedIndex(&dialog, "RadioGroup1"), 0);
      QCOMPARE(CheckedIndex(&dialog, "RadioGroup2"), 0);
      QVERIFY(!Child<QCheckBox>(&dialog, "CheckBox1")->isChecked());
      struct Spin {
        const char* name;
        int value, minimum, maximum;
      };
      // Defaults 9, 30 and 10, with ranges 0 to 23, 0 to 59 and 3 to 59.
      for (const Spin& s : {Spin{"SpinEdit1", 9, 0, 23}, Spin{"SpinEdit2", 30, 0, 59},
                            Spin{"SpinEdit3", 10, 3, 59}}) {
        auto* spin = Child<SpinEdit>(&dialog, s.name);
        QVERIFY2(spin->value() == s.value && spin->minimum() == s.minimum &&
                     spin->maximum() == s.maximum,
                 s.name);
      }
      uitest::SaveShot(&dialog, "csv-dialog");
    });
    QVERIFY(opened);
    QVERIFY(feedback_.lines.empty());
  }

  void storedSettingsAreShownAndClosingStoresTheChanges() {
    app::IniFile ini = Ini();
    // The stored 1045 shows as 10 and 45 in the first two spins.
    ini.WriteString("CSVTime", "tokutei", "1045");
    ini.WriteInteger("CSVTime", "b4hasso", 20);
    ini.WriteInteger("CSVTime", "property", 2);
    ini.WriteInteger("CSVTime", "OzOrNin", 1);
    auto form = OpenMain(true);
    const bool opened = RunN9(*form, [](QDialog& dialog) {
      QCOMPARE(Child<SpinEdit>(&dialog, "SpinEdit1")->value(), 10);
      QCOMPARE(Child<SpinEdit>(&dialog, "SpinEdit2")->value(), 45);
      QCOMPARE(Child<SpinEdit>(&dialog, "SpinEdit3")->value(), 20);
      QCOMPARE(CheckedIndex(&dialog, "RadioGroup1"), 2);
      QCOMPARE(CheckedIndex(&dialog, "RadioGroup2"), 1);
      Child<SpinEdit>(&dialog, "SpinEdit1")->setValue(7);
      Child<SpinEdit>(&dialog, "SpinEdit2")->setValue(5);
      Child<SpinEdit>(&dialog, "SpinEdit3")->setValue(3);
      // The second radio of the first group and the first of the second group are clicked; they
      // are stored below as property 1 and OzOrNin 0.
      Child<QGroupBox>(&dialog, "RadioGroup1")->findChildren<QRadioButton*>()[1]->click();
      Child<QGroupBox>(&dialog, "RadioGroup2")->findChildren<QRadioButton*>()[0]->click();
    });
    QVERIFY(opened);
    // Closing stores hour and minute joined as four digits, so 7 and 5 become 0705.
    QCOMPARE(Stored("tokutei"), std::string("0705"));
    QCOMPARE(Stored("b4hasso"), std::string("3"));
    QCOMPARE(Stored("property"), std::string("1"));
    QCOMPARE(Stored("OzOrNin"), std::string("0"));
  }

  void exportWritesTheFourFilesUnderBusyCursorAndOpensThemWhenAsked() {
    auto form = OpenMain(true);
    TTokuteiJikokuForm dialog(*context_, Browser(*form), form.get());
    dialog.show();
    Child<QGroupBox>(&dialog, "RadioGroup1")->findChildren<QRadioButton*>()[2]->click();
    feedback_.lines.clear();
    Click(dialog);
    // Exactly one busy on/off pair surrounds the export, and nothing else is recorded.
    QCOMPARE(feedback_.lines, (std::vector<std::string>{"busy: on", "busy: off"}));
    const size_t races = Browser(*form).catalogue().raceList.size();
    QVERIFY(races >= 24);
    for (const char* name : kOddsFiles) {
      std::string bytes;
      QVERIFY2(io::ReadFile(CsvFolder() / name, bytes).ok(), name);
      const auto lines = io::SplitLines(bytes);
      // Each file has more than one line and at most one per race plus one, so 24 races allow up
      // to 25 lines.
      QVERIFY2(lines.size() > 1 && lines.size() <= races + 1, name);
    }

    OpenedFiles opened;
    // File URLs go to the recorder only until the unset below, so no later test opens files.
    QDesktopServices::setUrlHandler("file", &opened, "open");
    Child<QCheckBox>(&dialog, "CheckBox1")->setChecked(true);
    Child<QGroupBox>(&dialog, "RadioGroup2")->findChildren<QRadioButton*>()[1]->click();
    Click(dialog);
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(opened.names, QStringList({"TAN20110528NIN.CSV", "FUK20110528NIN.CSV",
                                        "WAK20110528NIN.CSV", "UMA20110528NIN.CSV"}));
    // The dialog stays open after an export.
    QVERIFY(dialog.isVisible());  // the export may run again
  }

  void aFileThatCannotBeWrittenIsNamedAndTheOthersAreWritten() {
    auto form = OpenMain(true);
    TTokuteiJikokuForm dialog(*context_, Browser(*form), form.get());
    dialog.show();
    fs::create_directories(CsvFolder());
    fs::path blocked = CsvFolder() / kOddsFiles[1];
    blocked += ".tmp" + std::to_string(::getpid());
    // With the temporary name blocked, writing that one file cannot succeed.
    fs::create_directory(blocked);  // the atomic rewrite's temporary name is taken
    feedback_.lines.clear();
    Click(dialog);
    // Four lines are recorded: the third is a beep and the fourth names the blocked file.
    QCOMPARE(feedback_.lines.size(), size_t(4));
    QCOMPARE(feedback_.lines[2], std::string("beep"));
    QVERIFY(feedback_.lines[3].find(kOddsFiles[1]) != std::string::npos);
    // The other three files are still written.
    for (const char* name : {kOddsFiles[0], kOddsFiles[2], kOddsFiles[3]}) {
      QVERIFY2(fs::exists(CsvFolder() / name), name);
    }
    // The blocked file is not created.
    QVERIFY(!fs::exists(CsvFolder() / kOddsFiles[1]));
  }
};

QTEST_MAIN(TokuteiJikokuFormTest)
#include "tst_tokuteijikokuform.moc"
