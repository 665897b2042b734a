// The matrix option strip against the settings file: what it opens with,
// what a click stores and signals, and a file that cannot be written.
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"
#include "app/SettingsKeys.h"

#include "MatrixOptionsStrip.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>

namespace fs = std::filesystem;
namespace keys = app::settings;

namespace {

// Looks for the radio item whose text matches exactly inside the named group box, and ends the run
// through qFatal when either the group or the item is missing, so a renamed widget fails loudly
// instead of handing a null pointer to a test.
QAbstractButton* Item(MatrixOptionsStrip& strip, const char* group, const char* text) {
  auto* box = strip.findChild<QGroupBox*>(group);
  if (!box) qFatal("no group %s", group);
  for (auto* button : box->findChildren<QAbstractButton*>()) {
    if (button->text() == QString::fromUtf8(text)) return button;
  }
  qFatal("no item %s", text);
}

}  // namespace

class MatrixOptionsTest : public QObject {
  Q_OBJECT

  fs::path dir_;
  // Shared by every test; init empties its lines so each test sees only the messages it caused.
  app::RecordingFeedback feedback_;

  // Builds a new IniFile on each call over the same path, so the test and the strip read and write
  // one file.
  app::IniFile Ini() const { return app::IniFile(dir_ / "Vantelscope2.ini"); }

 private slots:
  // Runs before each test, emptying the folder so that no test sees a settings file written by an
  // earlier one.
  void init() {
    dir_ = fs::temp_directory_path() / "palisandro-matrixoptions";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    feedback_.lines.clear();
  }
  void cleanup() { fs::remove_all(dir_); }

  void opensAtTheDefaultsOrTheStoredChoices() {
    app::IniFile ini = Ini();
    {
      MatrixOptionsStrip strip(ini, feedback_);
      QCOMPARE(strip.basis(), 0);
      QCOMPARE(strip.content(), 0);
      QVERIFY(Item(strip, "RadioGroup4", "単勝人気")->isChecked());
      QVERIFY(Item(strip, "RadioGroup5", "オッズ")->isChecked());
      QVERIFY(!fs::exists(ini.path()));  // opening reads only
    }
    QVERIFY(keys::Write(ini, keys::kMatrixNin, 2).ok());
    QVERIFY(keys::Write(ini, keys::kMatrixOzOrNin, 1).ok());
    {
      MatrixOptionsStrip strip(ini, feedback_);
      QCOMPARE(strip.basis(), 2);
      QCOMPARE(strip.content(), 1);
      QVERIFY(Item(strip, "RadioGroup4", "複勝(高)人気")->isChecked());
      QVERIFY(Item(strip, "RadioGroup5", "人気")->isChecked());
    }
    // Values no item has open at the first item.
    QVERIFY(keys::Write(ini, keys::kMatrixNin, 9).ok());
    // 9 lies above every basis item and -1 below every content item, and both open at index 0
    // rather than at the nearest item.
    QVERIFY(keys::Write(ini, keys::kMatrixOzOrNin, -1).ok());
    MatrixOptionsStrip strip(ini, feedback_);
    QCOMPARE(strip.basis(), 0);
    QCOMPARE(strip.content(), 0);
  }

  void aClickStoresAndSignalsTheChoice() {
    app::IniFile ini = Ini();
    MatrixOptionsStrip strip(ini, feedback_);
    strip.show();
    QSignalSpy basis(&strip, &MatrixOptionsStrip::basisChanged);
    QSignalSpy content(&strip, &MatrixOptionsStrip::contentChanged);

    // The item text decides the basis: this item is index 3, which is both the signal's argument
    // and the value stored.
    QTest::mouseClick(Item(strip, "RadioGroup4", "馬連人気"), Qt::LeftButton);
    QCOMPARE(basis.count(), 1);
    QCOMPARE(basis.at(0).at(0).toInt(), 3);
    QCOMPARE(keys::Read(ini, keys::kMatrixNin), 3);
    // A basis click leaves the content signal silent; the two groups signal independently.
    QCOMPARE(content.count(), 0);

    QTest::mouseClick(Item(strip, "RadioGroup5", "人気"), Qt::LeftButton);
    QCOMPARE(content.count(), 1);
    QCOMPARE(content.at(0).at(0).toInt(), 1);
    QCOMPARE(keys::Read(ini, keys::kMatrixOzOrNin), 1);

    // A strip built afterwards over the same file opens at both stored choices, and no message was
    // recorded along the way.
    MatrixOptionsStrip reopened(ini, feedback_);  // the next start restores both
    QCOMPARE(reopened.basis(), 3);
    QCOMPARE(reopened.content(), 1);
    QVERIFY(feedback_.lines.empty());
  }

  void aSettingsFileThatCannotBeWrittenIsReportedAndTheChoiceStillApplies() {
    // The parent folder is never created, so every write to this path fails.
    app::IniFile ini(dir_ / "missing-folder" / "Vantelscope2.ini");
    MatrixOptionsStrip strip(ini, feedback_);
    strip.show();
    QSignalSpy basis(&strip, &MatrixOptionsStrip::basisChanged);
    // This item is basis 1; its write fails, yet the signal still fires once and basis() reports
    // the new choice, while the feedback starts with a beep.
    QTest::mouseClick(Item(strip, "RadioGroup4", "複勝(低)人気"), Qt::LeftButton);
    QCOMPARE(basis.count(), 1);
    QCOMPARE(strip.basis(), 1);
    QVERIFY(!feedback_.lines.empty());
    QCOMPARE(feedback_.lines.front(), std::string("beep"));
  }
};

QTEST_MAIN(MatrixOptionsTest)
#include "tst_matrixoptions.moc"
