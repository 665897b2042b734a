// The option dialogs against the settings file: what they open with, what OK
// and the check box write, the empty-box rule, and a file that cannot be
// written. Also how the main window opens them.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "AcquisitionWindowSandbox.h"
#include "FirstTimeForm.h"
#include "IdleJvLink.h"
#include "MainWindow.h"
#include "OzGetTimeForm.h"
#include "SpinEdit.h"
#include "TimeAddForm.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"

namespace fs = std::filesystem;

namespace {

// The exact inform line an empty spinner produces, expected right after a beep.
constexpr const char* kMissingNumber = "inform: 数値が未入力のところに入力してください。";

// Ends the run when the dialog has no spinner of that name, so the range and value checks never
// dereference null.
SpinEdit* Spin(QWidget* dialog, const char* name) {
  auto* spin = dialog->findChild<SpinEdit*>(name);
  if (!spin) qFatal("no spinner %s", name);
  return spin;
}

// Empties a spinner as a user would: focus, select all, delete.
void Clear(SpinEdit* spin) {
  spin->setFocus();
  QLineEdit* edit = spin->findChild<QLineEdit*>();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
}

// Clears first, so the typed digits replace the old value instead of being added to it.
void Type(SpinEdit* spin, const char* digits) {
  Clear(spin);
  QTest::keyClicks(spin->findChild<QLineEdit*>(), digits);
}

// On the box itself: a check box stretched by its layout takes clicks only
// on its indicator and text.
void Click(QCheckBox* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void ClickOk(QWidget* dialog) {
  QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
}

// Values come back in the order of names, so each expected vector follows the order given rather
// than the dialog's layout.
std::vector<int> Values(QWidget* dialog, std::initializer_list<const char*> names) {
  std::vector<int> values;
  for (const char* name : names) values.push_back(Spin(dialog, name)->value());
  return values;
}

}  // namespace

class OptionDialogsTest : public QObject {
  Q_OBJECT

  fs::path dir_;
  app::FixedClock clock_{{2011, 5, 29, 9, 12, 3}};
  IdleJvLink jv_;
  app::RecordingFeedback feedback_;
  // Held by pointer so that init can build a new context over the freshly emptied folder before
  // every test.
  std::unique_ptr<AppContext> context_;

  // Opens the file anew on each call, so Stored sees whatever a dialog has just written.
  app::IniFile Ini() const { return app::IniFile(dir_ / "Vantelscope2.ini"); }
  // "(none)" marks a key that was never written, which shows that opening or cancelling a dialog
  // wrote nothing.
  std::string Stored(const char* key) const { return Ini().ReadString("Time", key, "(none)"); }

  template <typename Dialog>
  void Show(Dialog& dialog) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
  }

 private slots:
  void init() {
    dir_ = fs::temp_directory_path() / "palisandro-optiondialogs";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    feedback_.lines.clear();
    context_ =
        std::make_unique<AppContext>(AppContext{app::AppPaths(dir_), clock_, jv_, feedback_});
  }

  void cleanup() { fs::remove_all(dir_); }

  void withoutSettingsFileTheDialogsOpenAtTheDefaults() {
    TFirstTimeForm first(*context_);
    QCOMPARE(first.windowTitle(), QString::fromUtf8("初回データ時刻設定"));
    // SpinEdit1 and SpinEdit2 are the hour and minute of First; an OK with 8 and 5 stores them as
    // 0805.
    QCOMPARE(Values(&first, {"SpinEdit1", "SpinEdit2"}), (std::vector<int>{9, 30}));
    QVERIFY(first.findChild<QCheckBox*>("CheckBox1")->isChecked());

    TTimeAddForm series(*context_);
    QCOMPARE(series.windowTitle(), QString::fromUtf8("オッズデータ取得時刻調整"));
    // The series dialog's spinners, in this order: the First hour and minute, the Second hour and
    // minute, then Third; the check box is stored as NotUse.
    QCOMPARE(Values(&series, {"SpinEdit4", "SpinEdit5", "SpinEdit1", "SpinEdit2", "SpinEdit3"}),
             (std::vector<int>{9, 30, 12, 30, 10}));
    QVERIFY(!series.findChild<QCheckBox*>("CheckBox1")->isChecked());

    TOzGetTimeForm automatic(*context_);
    QCOMPARE(automatic.windowTitle(), QString::fromUtf8("データ自動取得時刻指定"));
    QCOMPARE(Values(&automatic, {"SpinEdit3", "SpinEdit4"}), (std::vector<int>{30, 10}));

    QVERIFY(!fs::exists(dir_ / "Vantelscope2.ini"));  // opening reads only

    for (QDialog* dialog : std::initializer_list<QDialog*>{&first, &series, &automatic}) {
      dialog->show();
      // Each shot is named after the dialog's object name.
      uitest::SaveShot(dialog, dialog->objectName().toLatin1().constData());
    }
  }

  void spinnerRangesAreTheOnesOffered() {
    TFirstTimeForm first(*context_);
    TTimeAddForm series(*context_);
    TOzGetTimeForm automatic(*context_);
    struct Range {
      QWidget* dialog;
      const char* name;
      int minimum, maximum;
    };
    // First-data hours run 0 to 9, the series First hours 7 to 9 and its Second hours 10 to 12;
    // minutes run 0 to 59, except Third, which starts at 3, and the two automatic spinners, which
    // start at 1 and 5.
    for (const Range& r :
         {Range{&first, "SpinEdit1", 0, 9}, Range{&first, "SpinEdit2", 0, 59},
          Range{&series, "SpinEdit4", 7, 9}, Range{&series, "SpinEdit5", 0, 59},
          Range{&series, "SpinEdit1", 10, 12}, Range{&series, "SpinEdit2", 0, 59},
          Range{&series, "SpinEdit3", 3, 59}, Range{&automatic, "SpinEdit3", 1, 59},
          Range{&automatic, "SpinEdit4", 5, 59}}) {
      SpinEdit* spin = Spin(r.dialog, r.name);
      QVERIFY2(spin->minimum() == r.minimum && spin->maximum() == r.maximum, r.name);
    }
  }

  void firstTimeOkWritesFourDigitsAndTheSeriesDialogFollows() {
    {
      TFirstTimeForm first(*context_);
      Show(first);
      Type(Spin(&first, "SpinEdit1"), "8");
      Type(Spin(&first, "SpinEdit2"), "5");
      ClickOk(&first);
      // OK accepts the dialog, and the inner scope destroys it before the file is read.
      QCOMPARE(first.result(), int(QDialog::Accepted));
    }
    QCOMPARE(Stored("First"), std::string("0805"));
    QCOMPARE(Stored("IgnoFirstTime"), std::string("(none)"));  // not clicked, not written
    TTimeAddForm series(*context_);
    // The series dialog reads the same First key, so it opens at 8 and 5.
    QCOMPARE(Values(&series, {"SpinEdit4", "SpinEdit5"}), (std::vector<int>{8, 5}));
    TFirstTimeForm again(*context_);
    QCOMPARE(Values(&again, {"SpinEdit1", "SpinEdit2"}), (std::vector<int>{8, 5}));
  }

  void firstTimeCheckBoxIsSavedAtEachClickAndCancelKeepsTheTime() {
    TFirstTimeForm first(*context_);
    Show(first);
    auto* ignore = first.findChild<QCheckBox*>("CheckBox1");
    // Each click writes the new state at once; the box starts checked, so the first click stores 0
    // and the second stores 1.
    Click(ignore);
    QCOMPARE(Stored("IgnoFirstTime"), std::string("0"));
    Click(ignore);
    QCOMPARE(Stored("IgnoFirstTime"), std::string("1"));
    Type(Spin(&first, "SpinEdit1"), "7");
    QTest::mouseClick(first.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
    QCOMPARE(first.result(), int(QDialog::Rejected));
    // Cancel rejects the dialog and writes no time, even though an hour was typed.
    QCOMPARE(Stored("First"), std::string("(none)"));
  }

  void emptySpinnerInTheSeriesDialogIsRefusedAndNothingIsWritten_data() {
    QTest::addColumn<QString>("spinner");
    for (const char* name : {"SpinEdit4", "SpinEdit5", "SpinEdit1", "SpinEdit2", "SpinEdit3"}) {
      QTest::newRow(name) << QString(name);
    }
  }
  // Runs once per spinner: any single empty box refuses the whole OK.
  void emptySpinnerInTheSeriesDialogIsRefusedAndNothingIsWritten() {
    QFETCH(QString, spinner);
    TTimeAddForm series(*context_);
    Show(series);
    SpinEdit* empty = Spin(&series, spinner.toLatin1().constData());
    Clear(empty);
    ClickOk(&series);  // the click takes the focus; the box must stay empty
    QCOMPARE(feedback_.lines, (std::vector<std::string>{"beep", kMissingNumber}));
    // After the message the dialog is closed as rejected rather than kept open, and the settings
    // file is never created.
    QVERIFY(!series.isVisible());
    QCOMPARE(series.result(), int(QDialog::Rejected));
    QVERIFY(!fs::exists(dir_ / "Vantelscope2.ini"));
  }

  void emptySpinnerWithEnterIsRefusedToo() {
    TTimeAddForm series(*context_);
    Show(series);
    SpinEdit* third = Spin(&series, "SpinEdit3");
    Clear(third);
    // Return in the emptied box is refused just as OK is, with the same two lines and no file.
    QTest::keyClick(third->findChild<QLineEdit*>(), Qt::Key_Return);
    QCOMPARE(feedback_.lines, (std::vector<std::string>{"beep", kMissingNumber}));
    QVERIFY(!series.isVisible());
    QVERIFY(!fs::exists(dir_ / "Vantelscope2.ini"));
  }

  void seriesOkWritesAllFour() {
    TTimeAddForm series(*context_);
    Show(series);
    Type(Spin(&series, "SpinEdit4"), "7");
    Type(Spin(&series, "SpinEdit5"), "45");
    Type(Spin(&series, "SpinEdit1"), "11");
    Type(Spin(&series, "SpinEdit2"), "5");
    Type(Spin(&series, "SpinEdit3"), "4");
    Click(series.findChild<QCheckBox*>("CheckBox1"));
    ClickOk(&series);
    // Hour and minute are joined into four digits with leading zeros (7 and 45 give 0745, 11 and 5
    // give 1105), while Third is written as its plain number and the checked box as 1.
    QCOMPARE(Stored("First"), std::string("0745"));
    QCOMPARE(Stored("Second"), std::string("1105"));
    QCOMPARE(Stored("Third"), std::string("4"));
    QCOMPARE(Stored("NotUse"), std::string("1"));
    // The first-data dialog shares First.
    TFirstTimeForm first(*context_);
    QCOMPARE(Values(&first, {"SpinEdit1", "SpinEdit2"}), (std::vector<int>{7, 45}));
  }

  void seriesDialogReadsStoredTimes_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("zero means the defaults") << "0"
                                             << "0" << QList<int>{9, 30, 12, 30};
    QTest::newRow("four digits") << "0815"
                                 << "1145" << QList<int>{8, 15, 11, 45};
    // The stored value is split into hundreds and remainder: 845 gives 8 and 45, and 1000 gives 10
    // and 0, so it need not have four digits.
    QTest::newRow("written as a number") << "845"
                                         << "1000" << QList<int>{8, 45, 10, 0};
    // Text that is not wholly a number falls back to the defaults 9:30 and 12:30.
    QTest::newRow("garbage") << "abc"
                             << "12:30x" << QList<int>{9, 30, 12, 30};
    // 1130 keeps its minute while its hour is held to the 7 to 9 range as 9; 0705 becomes 10 and 5
    // under the 10 to 12 range.
    QTest::newRow("out of range is held in range") << "1130"
                                                   << "0705" << QList<int>{9, 30, 10, 5};
  }
  void seriesDialogReadsStoredTimes() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<int>, shown);
    app::IniFile ini = Ini();
    ini.WriteString("Time", "First", first.toStdString());
    ini.WriteString("Time", "Second", second.toStdString());
    TTimeAddForm series(*context_);
    const std::vector<int> values =
        Values(&series, {"SpinEdit4", "SpinEdit5", "SpinEdit1", "SpinEdit2"});
    QCOMPARE(QList<int>(values.begin(), values.end()), shown);
  }

  void otherDialogsWriteTheMinimumForAnEmptyBox() {
    {
      TFirstTimeForm first(*context_);
      Show(first);
      Type(Spin(&first, "SpinEdit1"), "8");
      // Unlike the series dialog, this one takes an emptied minute as its minimum 0, giving 0800,
      // and records no message.
      Clear(Spin(&first, "SpinEdit2"));
      ClickOk(&first);
      QCOMPARE(first.result(), int(QDialog::Accepted));
    }
    QCOMPARE(Stored("First"), std::string("0800"));
    {
      TOzGetTimeForm automatic(*context_);
      Show(automatic);
      Clear(Spin(&automatic, "SpinEdit3"));
      Type(Spin(&automatic, "SpinEdit4"), "20");
      ClickOk(&automatic);
    }
    // The automatic times are written as two digits, so the emptied box's minimum of 1 is stored
    // as 01.
    QCOMPARE(Stored("AutoOzGet"), std::string("01"));
    QCOMPARE(Stored("AutoRdataGet"), std::string("20"));
    QVERIFY(feedback_.lines.empty());
  }

  void automaticTimesAreWrittenWithTwoDigitsAndReadBack() {
    {
      TOzGetTimeForm automatic(*context_);
      Show(automatic);
      Type(Spin(&automatic, "SpinEdit3"), "5");
      ClickOk(&automatic);
    }
    QCOMPARE(Stored("AutoOzGet"), std::string("05"));
    QCOMPARE(Stored("AutoRdataGet"), std::string("10"));
    TOzGetTimeForm again(*context_);
    QCOMPARE(Values(&again, {"SpinEdit3", "SpinEdit4"}), (std::vector<int>{5, 10}));

    app::IniFile ini = Ini();
    // x9 is not a number and falls back to 30; 90 is above the limit of 59 and is held at 59.
    ini.WriteString("Time", "AutoOzGet", "x9");
    ini.WriteString("Time", "AutoRdataGet", "90");
    TOzGetTimeForm odd(*context_);
    QCOMPARE(Values(&odd, {"SpinEdit3", "SpinEdit4"}), (std::vector<int>{30, 59}));
  }

  void aSettingsFileThatCannotBeWrittenIsReportedAndTheDialogStays() {
    // A folder in place of the file makes every write to the settings file fail.
    fs::create_directories(dir_ / "Vantelscope2.ini");  // a folder where the file should be
    TTimeAddForm series(*context_);
    Show(series);
    ClickOk(&series);
    // A failed write keeps the dialog open and records exactly a beep followed by an inform line.
    QVERIFY(series.isVisible());
    QCOMPARE(feedback_.lines.size(), size_t(2));
    QCOMPARE(feedback_.lines[0], std::string("beep"));
    QVERIFY(feedback_.lines[1].rfind("inform: ", 0) == 0);

    feedback_.lines.clear();
    TFirstTimeForm first(*context_);
    Show(first);
    // The check box writes on each click, so its failure is reported at once, with a beep first.
    Click(first.findChild<QCheckBox*>("CheckBox1"));
    QCOMPARE(feedback_.lines.size(), size_t(2));
    QCOMPARE(feedback_.lines[0], std::string("beep"));
  }

  void mainWindowMenusOpenTheDialogsModallyOverIt_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("F1") << "F1" << QString::fromUtf8("初回データ時刻設定");
    QTest::newRow("A1") << "A1" << QString::fromUtf8("データ自動取得時刻指定");
    QTest::newRow("N5") << "N5" << QString::fromUtf8("オッズデータ取得時刻調整");
  }
  void mainWindowMenusOpenTheDialogsModallyOverIt() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    TMainForm form(*context_);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(50);  // placement settles
    QAction* item = form.findChild<QAction*>(action);
    QVERIFY(item->isEnabled());
    QString seenTitle;
    bool modal = false, overMain = false;
    // The trigger opens the dialog modally and does not return until it closes, so the check is
    // queued on a zero timer that runs inside the dialog's event loop; closing the dialog there
    // lets the trigger return.
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      seenTitle = dialog->windowTitle();
      modal = dialog->isModal();
      // Centred over the main window, give or take the window frames.
      const QRect main = form.frameGeometry();
      // This is the middle third of the main frame in each direction; the dialog's centre must lie
      // inside it, and it must be parented to the main window.
      const QRect middle =
          main.adjusted(main.width() / 3, main.height() / 3, -main.width() / 3, -main.height() / 3);
      overMain =
          dialog->parentWidget() == &form && middle.contains(dialog->frameGeometry().center());
      dialog->close();
    });
    item->trigger();
    QCOMPARE(seenTitle, title);
    QVERIFY(modal);
    QVERIFY(overMain);
  }
};

QTEST_MAIN(OptionDialogsTest)
#include "tst_optiondialogs.moc"
