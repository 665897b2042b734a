// The option strips above the bet-type comparison and gap tables: they open
// with the stored settings, store every change at once and announce it, and
// a new strip (a restart) comes back with what was chosen.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "BetTypeOptionsStrip.h"
#include "GapBorderStrip.h"
#include "app/IniFile.h"
#include "app/SettingsKeys.h"

namespace fs = std::filesystem;
namespace settings = app::settings;

namespace {

// Looks up the option group by its object name and returns its button at index, in the order
// findChildren gives them; a missing group or an index past the last button stops the whole run
// with qFatal rather than failing one check.
QAbstractButton* Item(QWidget* strip, const char* group, int index) {
  auto* box = strip->findChild<QGroupBox*>(group);
  if (!box) qFatal("no group %s", group);
  const QList<QAbstractButton*> buttons = box->findChildren<QAbstractButton*>();
  if (index >= buttons.size()) qFatal("no item %d in %s", index, group);
  return buttons[index];
}

QLineEdit* Edit(QWidget* strip, const char* name) {
  auto* edit = strip->findChild<QLineEdit*>(name);
  if (!edit) qFatal("no edit %s", name);
  return edit;
}

// Selecting all first makes the typed text replace what the edit held; keyClicks sends one key at
// a time, so every character is its own edit and its own store.
void Type(QLineEdit* edit, const char* text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

}  // namespace

class AnalysisOptionsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  // Builds a new IniFile on the scratch folder's path at each call, so a test can check what
  // another IniFile object wrote to that path.
  app::IniFile Ini() const {
    return app::IniFile(fs::path(dir_.path().toStdString()) / "Vantelscope2.ini");
  }

 private slots:
  // Qt Test calls this before each test function; deleting the file makes every test start with no
  // stored settings.
  void init() { fs::remove(fs::path(dir_.path().toStdString()) / "Vantelscope2.ini"); }

  void radioGroupsOpenWithTheStoredItems() {
    struct Case {
      const char* saHi;
      const char* kenshu;
      int display, fold;
    };
    // No stored values open at item 0 of both groups, stored "1"/"2" and "0"/"1" open at those
    // items, and an out-of-range "7" or a non-numeric "x" falls back to item 0.
    for (const Case& c : {Case{nullptr, nullptr, 0, 0}, Case{"1", "2", 1, 2}, Case{"0", "1", 0, 1},
                          Case{"7", "x", 0, 0}}) {
      // All cases run inside one test function, so the file is removed by hand before each case.
      init();
      app::IniFile ini = Ini();
      if (c.saHi) QVERIFY(ini.WriteString("BakenshuHikaku", "SaHi", c.saHi).ok());
      if (c.kenshu) QVERIFY(ini.WriteString("GridFold", "kenshu", c.kenshu).ok());
      BetTypeOptionsStrip strip(ini);
      QCOMPARE(strip.displayIndex(), c.display);
      QCOMPARE(strip.foldIndex(), c.fold);
      QVERIFY(Item(&strip, "RadioGroup3", c.display)->isChecked());
      QVERIFY(Item(&strip, "RadioGroup15", c.fold)->isChecked());
    }
  }

  void clickingAnItemStoresItAndTheNextStripRestoresIt() {
    {
      BetTypeOptionsStrip strip(Ini());
      QCOMPARE(strip.findChild<QGroupBox*>("RadioGroup3")->title(),
               QString::fromUtf8("差・比切替"));
      QCOMPARE(Item(&strip, "RadioGroup15", 2)->text(), QString::fromUtf8("折りたたみ２"));
      QSignalSpy display(&strip, &BetTypeOptionsStrip::displayChanged);
      QSignalSpy fold(&strip, &BetTypeOptionsStrip::foldChanged);
      Item(&strip, "RadioGroup3", 1)->click();
      QCOMPARE(settings::Read(Ini(), settings::kBakenshuHikakuSaHi), 1);
      Item(&strip, "RadioGroup15", 2)->click();
      QCOMPARE(settings::Read(Ini(), settings::kGridFoldKenshu), 2);
      QCOMPARE(display.size(), 1);
      QCOMPARE(display.at(0).at(0).toInt(), 1);
      QCOMPARE(fold.size(), 1);
      QCOMPARE(fold.at(0).at(0).toInt(), 2);
    }
    // The first strip is destroyed at the closing brace, so this strip can only take 1 and 2 from
    // the settings file.
    BetTypeOptionsStrip restarted(Ini());
    QCOMPARE(restarted.displayIndex(), 1);
    QCOMPARE(restarted.foldIndex(), 2);
  }

  void bordersOpenWithTheStoredTextsAndStoreEveryChange() {
    app::IniFile ini = Ini();
    QVERIFY(settings::Write(ini, settings::kDansoBorderRatioF2, "2.25").ok());
    {
      GapBorderStrip strip(ini);
      // SEdit1 shows 1.5 with nothing stored. Edits map to borders as SEditN to border(N-1):
      // SEdit3 is border 2 and SEdit4 is border 3.
      QCOMPARE(Edit(&strip, "SEdit1")->text(), QString("1.5"));
      QCOMPARE(Edit(&strip, "SEdit3")->text(), QString("2.25"));
      QCOMPARE(strip.border(2), QString("2.25"));
      // Opening wrote nothing.
      QCOMPARE(ini.ReadString("Danso", "BorderRatio", "(none)"), std::string("(none)"));

      QSignalSpy changed(&strip, &GapBorderStrip::borderChanged);
      QLineEdit* edit = Edit(&strip, "SEdit4");
      // After "2" the stored value is already "2": storing happens per keystroke, not on leaving
      // the edit.
      Type(edit, "2");
      QCOMPARE(settings::Read(Ini(), settings::kDansoBorderRatioUR), std::string("2"));
      QTest::keyClicks(edit, ".05");
      QCOMPARE(settings::Read(Ini(), settings::kDansoBorderRatioUR), std::string("2.05"));
      // At least one signal for "2" and one for the finished "2.05"; the intermediate keystrokes
      // may add more.
      QVERIFY(changed.size() >= 2);
      QCOMPARE(changed.last().at(0).toInt(), 3);
      QCOMPARE(changed.last().at(1).toString(), QString("2.05"));
      // A third decimal or a letter is not taken.
      QTest::keyClicks(edit, "9x");
      QCOMPARE(edit->text(), QString("2.05"));
      // An emptied edit is stored as it is.
      QLineEdit* low = Edit(&strip, "SEdit2");
      low->selectAll();
      QTest::keyClick(low, Qt::Key_Backspace);
      QCOMPARE(settings::Read(Ini(), settings::kDansoBorderRatioF1), std::string(""));
    }
    // Border 1 comes back empty because the emptied text was stored, and border 0 keeps its 1.5
    // because nothing was ever stored for it.
    GapBorderStrip restarted(Ini());
    QCOMPARE(restarted.border(3), QString("2.05"));
    QCOMPARE(restarted.border(1), QString(""));
    QCOMPARE(restarted.border(0), QString("1.5"));
  }

  void aSettingsFileThatCannotBeWrittenIsReported() {
    // A plain file named blocker sits where the settings file's folder would have to be, so any
    // write under it fails.
    const fs::path blocker = fs::path(dir_.path().toStdString()) / "blocker";
    std::ofstream(blocker) << "a file, not a folder";
    const app::IniFile unwritable(blocker / "Vantelscope2.ini");
    BetTypeOptionsStrip options(unwritable);
    QSignalSpy notSaved(&options, &BetTypeOptionsStrip::settingsNotSaved);
    QSignalSpy display(&options, &BetTypeOptionsStrip::displayChanged);
    Item(&options, "RadioGroup3", 1)->click();
    // One click gives exactly one report, and it carries a non-empty message.
    QCOMPARE(notSaved.size(), 1);
    QVERIFY(!notSaved.at(0).at(0).toString().isEmpty());
    QCOMPARE(display.size(), 1);  // the table still switches

    GapBorderStrip borders(unwritable);
    QSignalSpy borderNotSaved(&borders, &GapBorderStrip::settingsNotSaved);
    Type(Edit(&borders, "SEdit1"), "3");
    QCOMPARE(borderNotSaved.size(), 1);
  }
};

// QTEST_MAIN supplies main() and runs the private slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(AnalysisOptionsTest)
#include "tst_analysisoptions.moc"
