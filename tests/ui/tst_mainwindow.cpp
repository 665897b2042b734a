#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "MainWindow.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"

namespace fs = std::filesystem;

namespace {

// A JV-Link whose JVInit gives a chosen result; nothing else is called here.
class InitOnlyJvLink : public jvlink::JvLink {
 public:
  explicit InitOnlyJvLink(int initResult) : initResult_(initResult) {}
  int JVInit(const std::string& id) override {
    lastId = id;
    return initResult_;
  }
  int JVSetUIProperties() override { return 0; }
  int JVOpen(const std::string&, const std::string&, int, int&, int&, std::string&) override {
    return -1;
  }
  int JVStatus() override { return 0; }
  int JVRead(std::string&, int&, std::string&) override { return 0; }
  int JVRTOpen(const std::string&, const std::string&) override { return -1; }
  int JVCancel() override { return 0; }
  int JVClose() override { return 0; }
  std::string lastId;

 private:
  int initResult_;
};

fs::path FreshDir(const char* name) {
  const fs::path dir = fs::temp_directory_path() / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void firstStartCreatesFoldersLogsAndInitialisesJvLink() {
    const fs::path dir = FreshDir("mainwindow-first");
    app::FixedClock clock({2011, 5, 29, 9, 12, 3});
    InitOnlyJvLink jv(0);
    app::RecordingFeedback feedback;
    AppContext context{app::AppPaths(dir), clock, jv, feedback};
    TMainForm form(context);
    form.show();
    QCOMPARE(form.windowTitle(), QString::fromUtf8("Palisandro２"));
    QCOMPARE(form.findChild<QLabel*>("VersionLabel")->text(), QString("Ver.2.80"));
    QCOMPARE(form.size(), QSize(1000, 700));
    QCOMPARE(QString::fromStdString(jv.lastId), QString("SA000001/SD000002/Vantelscope/Ver.2.80"));
    QCOMPARE(form.jvInitResult(), 0);
    QVERIFY(feedback.lines.empty());
    QVERIFY(fs::is_directory(dir / "Data"));
    QVERIFY(fs::is_directory(dir / "CSV"));
    QVERIFY(fs::exists(dir / "ErrorLog.txt"));
    QVERIFY(!form.findChild<QMenu*>("AdminMenu")->menuAction()->isVisible());
  }

  void jvInitFailureIsShownWithItsCode() {
    const fs::path dir = FreshDir("mainwindow-initfail");
    app::FixedClock clock({2011, 5, 29, 9, 12, 3});
    InitOnlyJvLink jv(-101);
    app::RecordingFeedback feedback;
    AppContext context{app::AppPaths(dir), clock, jv, feedback};
    TMainForm form(context);
    form.show();
    QCOMPARE(feedback.lines, (std::vector<std::string>{"inform: JVInitエラーが発生しました。：-101"}));
  }

  void placementIsSavedAndRestoredAndMarkerShowsDeveloperMenu() {
    const fs::path dir = FreshDir("mainwindow-placement");
    std::ofstream(dir / "WuqfTzfmnqoulhMWyPrdvggiuPwax.azo").close();
    app::FixedClock clock({2011, 5, 29, 9, 12, 3});
    InitOnlyJvLink jv(0);
    app::RecordingFeedback feedback;
    AppContext context{app::AppPaths(dir), clock, jv, feedback};
    {
      TMainForm form(context);
      form.show();
      QVERIFY(form.findChild<QMenu*>("AdminMenu")->menuAction()->isVisible());
      form.resize(1100, 760);
      form.close();
    }
    app::IniFile ini(dir / "Vantelscope2.ini");
    QCOMPARE(ini.ReadInteger("locate", "width", 0), 1100);
    QCOMPARE(ini.ReadInteger("locate", "height", 0), 760);
    TMainForm again(context);
    QCOMPARE(again.size(), QSize(1100, 760));
  }

  void optionMenusWriteTheirSettings() {
    const fs::path dir = FreshDir("mainwindow-options");
    app::FixedClock clock({2011, 5, 29, 9, 12, 3});
    InitOnlyJvLink jv(0);
    app::RecordingFeedback feedback;
    AppContext context{app::AppPaths(dir), clock, jv, feedback};
    TMainForm form(context);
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
    const fs::path dir = FreshDir("mainwindow-help");
    app::FixedClock clock({2011, 5, 29, 9, 12, 3});
    InitOnlyJvLink jv(0);
    app::RecordingFeedback feedback;
    AppContext context{app::AppPaths(dir), clock, jv, feedback};
    TMainForm form(context);
    form.findChild<QAction*>("HelpContentsItem")->trigger();
    QCOMPARE(feedback.lines, (std::vector<std::string>{
                                 "beep", "inform: 使用解説書[Vantelscope2.pdf]が見つかりません。"}));
  }

  void sisterEditionPageMissingIsReported() {
    const fs::path dir = FreshDir("mainwindow-sister");
    app::FixedClock clock({2011, 5, 29, 9, 12, 3});
    InitOnlyJvLink jv(0);
    app::RecordingFeedback feedback;
    AppContext context{app::AppPaths(dir), clock, jv, feedback};
    TMainForm form(context);
    form.findChild<QAction*>("Viewerfor1")->trigger();
    QCOMPARE(feedback.lines,
             (std::vector<std::string>{"inform: ホームページの表示に失敗しました。"}));
  }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
