// The window's accumulated acquisition through the Wine bridge: jvlink-bridge.exe
// under Wine serving the stand-in COM JV-Link, which serves the same generated
// service as the direct run beside it. scripts/test-windows runs this with
// PALISANDRO_JVLINK_BRIDGE and WINEPREFIX set; without them it is skipped.
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AcquisitionWindowSandbox.h"
#include "GetDataForm.h"
#include "app/SettingsKeys.h"
#include "io/FileIo.h"
#include "jvlink/OpenJvLink.h"

using uitest::Sandbox;
namespace fs = std::filesystem;

namespace {

template <typename T>
T* Child(QWidget* window, const char* name) {
  T* child = window->findChild<T*>(name);
  if (!child) qFatal("no control %s", name);
  return child;
}

// The window set for set-up data from 20 May 2011, started.
std::unique_ptr<TGetDataForm> StartSetup(AppContext& context) {
  auto form = std::make_unique<TGetDataForm>(context);
  form->show();
  Child<QDateEdit>(form.get(), "DateTimePicker1")->setDate(QDate(2011, 5, 20));
  Child<QRadioButton>(form.get(), "rbtSetup")->setChecked(true);
  QTest::mouseClick(Child<QPushButton>(form.get(), "ButtonStart"), Qt::LeftButton);
  return form;
}

// Every file under folder with its bytes, by relative path.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::string bytes;
    if (!io::ReadFile(entry.path(), bytes).ok()) qFatal("unreadable stored file");
    contents[io::PathText(fs::relative(entry.path(), folder))] = bytes;
  }
  return contents;
}

// The Unix path as Wine's drive Z: shows it to the stand-in server.
std::string WinePath(const fs::path& path) {
  std::string text = "Z:" + io::PathText(fs::absolute(path));
  for (char& c : text) {
    if (c == '/') c = '\\';
  }
  return text;
}

}  // namespace

class WineBridgeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void setupDataThroughTheBridgeStoresWhatTheDirectServiceStores() {
    const QString bridge = qEnvironmentVariable("PALISANDRO_JVLINK_BRIDGE");
    if (bridge.isEmpty() || qEnvironmentVariable("WINEPREFIX").isEmpty()) {
      QSKIP("run by scripts/test-windows with the cross-built bridge and its Wine prefix");
    }
    QVERIFY2(fs::exists(bridge.toStdString()), qPrintable(bridge));
    Sandbox box(/*downloadFilesPerSecond=*/100000);

    // The reference: the same window on the service directly.
    box.InitJvLink();
    auto direct = StartSetup(box.context());
    for (int i = 0; i < 30 && direct->running(); ++i) {
      box.steadyTime.Advance(std::chrono::seconds(1));
      QTest::qWait(20);
    }
    QVERIFY(!direct->running());

    // The bridged run, in an application folder of its own.
    const fs::path bridgedApp = box.appDir().parent_path() / "bridged";
    fs::create_directories(bridgedApp / "Data");
    qputenv("PALISANDRO_JVLINK_DIR", QByteArray::fromStdString(WinePath(box.service())));
    std::vector<std::string> problems;
    jvlink::JvLinkSource source;
    source.kind = jvlink::JvLinkSource::Kind::kWineBridge;
    source.progId = "Palisandro.StoredJVLink";
    jvlink::OpenedJvLink opened = jvlink::OpenJvLink(
        source, bridgedApp, box.clock, [&problems](const std::string& p) { problems.push_back(p); });
    QVERIFY2(opened.jvLink, opened.error.c_str());
    QCOMPARE(opened.jvLink->JVInit("SA000001/SD000002/Vantelscope/Ver.2.80"), 0);
    app::RecordingFeedback feedback;
    AppContext context{app::AppPaths(bridgedApp), box.clock, *opened.jvLink, feedback};
    auto bridged = StartSetup(context);
    QVERIFY(QTest::qWaitFor([&] { return !bridged->running(); }, 120000));

    QCOMPARE(Child<QLabel>(bridged.get(), "ProgressLabel")->text(),
             QString::fromUtf8("データ作成が完了しました。"));
    QCOMPARE(Child<QLabel>(bridged.get(), "ProgressLabel")->text(),
             Child<QLabel>(direct.get(), "ProgressLabel")->text());
    QVERIFY2(problems.empty(), problems.empty() ? "" : problems.front().c_str());
    const auto expected = FolderContents(box.data());
    QVERIFY(expected.size() > 3);
    QVERIFY(FolderContents(bridgedApp / "Data") == expected);
    QCOMPARE(app::settings::Read(app::IniFile(bridgedApp / "Vantelscope2.ini"),
                                 app::settings::kJvDataGetLastTime),
             app::settings::Read(box.settings(), app::settings::kJvDataGetLastTime));
  }
};

QTEST_MAIN(WineBridgeWindowTest)
#include "tst_winebridge.moc"
