/*
 * Starts the main window from an AppContext built over a freshly emptied temporary folder, a fixed
 * clock, an IdleJvLink given the init result of choice, and a feedback object that records every
 * message. It then checks what a start leaves behind: the title, version label, size, created
 * folders and log file, the id handed to the link, and whether the admin menu shows. Each test
 * builds its own Started bundle and constructs TMainForm from its context. Menu actions are
 * triggered by object name, and their effect is read from the recorded feedback lines or from the
 * settings file. Saving and restoring works by building a second form over the same context once
 * the first has written its settings.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "IdleJvLink.h"
#include "MainWindow.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"

namespace fs = std::filesystem;

namespace {

// Removes whatever an earlier run left before recreating the folder, so each test starts with no
// settings file, no data folders and no marker file; the path is the system temp folder joined
// with name.
fs::path FreshDir(const char* name) {
  const fs::path dir = fs::temp_directory_path() / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A fresh application folder and what the main window is given, with a
// JVInit result of choice and every message recorded.
struct Started {
  // Members are initialised in declaration order, so dir exists before context is built from it;
  // initResult goes to jv, and the window reports it back: 0 by default, or -101 in the failure
  // test.
  explicit Started(const char* name, int initResult = 0) : dir(FreshDir(name)), jv(initResult) {}
  fs::path dir;
  app::FixedClock clock{{2011, 5, 29, 9, 12, 3}};
  IdleJvLink jv;
  app::RecordingFeedback feedback;
  // context must stay declared after dir, clock, jv and feedback, because it is built from them;
  // declared earlier, it would be built from members not yet initialised.
  AppContext context{app::AppPaths(dir), clock, jv, feedback};
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void firstStartCreatesFoldersLogsAndInitialisesJvLink() {
    Started s("mainwindow-first");
    const fs::path& dir = s.dir;
    auto& jv = s.jv;
    auto& feedback = s.feedback;
    AppContext& context = s.context;
    TMainForm form(context);
    form.show();
    QCOMPARE(form.windowTitle(), QString::fromUtf8("Palisandro２"));
    QCOMPARE(form.findChild<QLabel*>("VersionLabel")->text(), QString("Ver.2.80"));
    QCOMPARE(form.size(), QSize(1000, 700));
    // The id handed to the link is made of slash-separated parts, and its last part matches the
    // version label shown in the window.
    QCOMPARE(QString::fromStdString(jv.lastId), QString("SA000001/SD000002/Vantelscope/Ver.2.80"));
    QCOMPARE(form.jvInitResult(), 0);
    QVERIFY(feedback.lines.empty());
    QVERIFY(fs::is_directory(dir / "Data"));
    QVERIFY(fs::is_directory(dir / "CSV"));
    QVERIFY(fs::exists(dir / "ErrorLog.txt"));
    // With no marker file in the folder the admin menu stays hidden; the placement test creates
    // the file and expects the menu to show.
    QVERIFY(!form.findChild<QMenu*>("AdminMenu")->menuAction()->isVisible());
  }

  void jvInitFailureIsShownWithItsCode() {
    Started s("mainwindow-initfail", -101);
    auto& feedback = s.feedback;
    AppContext& context = s.context;
    TMainForm form(context);
    form.show();
    QCOMPARE(feedback.lines, (std::vector<std::string>{"inform: JVInitエラーが発生しました。：-101"}));
  }

  void placementIsSavedAndRestoredAndMarkerShowsDeveloperMenu() {
    Started s("mainwindow-placement");
    // Creating this empty file before the window is built is what makes the admin menu visible in
    // the form below.
    std::ofstream(s.dir / "WuqfTzfmnqoulhMWyPrdvggiuPwax.azo").close();
    const fs::path& dir = s.dir;
    AppContext& context = s.context;
    {
      // The inner scope closes and destroys the first form, so the resized placement is already in
      // the settings file when it is read back.
      TMainForm form(context);
      form.show();
      QVERIFY(form.findChild<QMenu*>("AdminMenu")->menuAction()->isVisible());
      form.resize(1100, 760);
      form.close();
    }
    app::IniFile ini(dir / "Vantelscope2.ini");
    QCOMPARE(ini.ReadInteger("locate", "width", 0), 1100);
    QCOMPARE(ini.ReadInteger("locate", "height", 0), 760);
    // A second form over the same folder opens at the stored 1100 by 760 rather than the 1000 by
    // 700 of a first start.
    TMainForm again(context);
    QCOMPARE(again.size(), QSize(1100, 760));
  }

  void optionMenusWriteTheirSettings() {
    Started s("mainwindow-options");
    const fs::path& dir = s.dir;
    AppContext& context = s.context;
    TMainForm form(context);
    // Each trigger flips the checkable action and writes 1 under its own section at once, without
    // the form being closed.
    form.findChild<QAction*>("maeuriMenu")->trigger();
    form.findChild<QAction*>("STDEVP")->trigger();
    app::IniFile ini(dir / "Vantelscope2.ini");
    QCOMPARE(ini.ReadInteger("MaeUri", "Ignore", 0), 1);
    QCOMPARE(ini.ReadInteger("StdDev", "kind", 0), 1);
    TMainForm restarted(context);
    QVERIFY(restarted.findChild<QAction*>("STDEVP")->isChecked());
    QVERIFY(restarted.findChild<QAction*>("maeuriMenu")->isChecked());
  }

  void missingHelpDocumentBeepsAndSaysSo() {
    Started s("mainwindow-help");
    auto& feedback = s.feedback;
    AppContext& context = s.context;
    TMainForm form(context);
    // The fresh folder holds no help document, so the action beeps and then informs; the order of
    // the two lines is part of the check.
    form.findChild<QAction*>("HelpContentsItem")->trigger();
    QCOMPARE(feedback.lines, (std::vector<std::string>{
                                 "beep", "inform: 使用解説書[Vantelscope2.pdf]が見つかりません。"}));
  }

  void sisterEditionPageMissingIsReported() {
    Started s("mainwindow-sister");
    auto& feedback = s.feedback;
    AppContext& context = s.context;
    TMainForm form(context);
    // Unlike the help action, this failure records only the inform line, with no beep before it.
    form.findChild<QAction*>("Viewerfor1")->trigger();
    QCOMPARE(feedback.lines,
             (std::vector<std::string>{"inform: ホームページの表示に失敗しました。"}));
  }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
