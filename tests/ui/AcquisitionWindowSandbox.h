#pragma once
// Shared by the acquisition window tests: a scratch application folder beside
// a generated stored-data service, the JV-Link serving it with a clock and a
// download pace the test moves by hand, a recording feedback, and the context
// the windows are given.
#include <stdlib.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AppContext.h"
#include "acquire/AccumulatedAcquisition.h"
#include "acquire/DataFolder.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"
#include "jvlink/StoredJvLink.h"
#include "sample/Generator.h"
#include "../core/TestPlatform.h"

namespace uitest {

namespace fs = std::filesystem;

inline fs::path Utf8Path(std::string_view utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

inline QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Saves a picture of the window when PALISANDRO_UI_SHOTS names a folder.
inline void SaveShot(QWidget* window, const char* name) {
  const QString folder = qEnvironmentVariable("PALISANDRO_UI_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  window->grab().save(folder + "/" + name + ".png");
}

// Lines of the recording that start with prefix.
inline std::vector<std::string> LinesStartingWith(const app::RecordingFeedback& feedback,
                                                  std::string_view prefix) {
  std::vector<std::string> found;
  for (const auto& line : feedback.lines) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

class Sandbox {
 public:
  // Two race days, 28 and 29 May 2011, with the next weekend's entries.
  explicit Sandbox(int downloadFilesPerSecond = 20) {
    testplatform::UnsetEnvironment(jvlink::kFaultsEnvironmentVariable);
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "palisandro-ui-XXXXXX").string();
    if (!mkdtemp(pattern.data())) qFatal("no scratch folder");
    root_ = pattern;
    fs::create_directories(appDir() / "Data");

    sample::GeneratorOptions options;
    options.out = service();
    options.firstDay = {2011, 5, 28};
    options.days = 2;
    options.seed = 11;
    const io::Status status = sample::GenerateServiceFolder(options);
    if (!status.ok()) qFatal("%s", status.message().c_str());
    std::ofstream(service() / "service.conf", std::ios::trunc)
        << "download_files_per_second = " << downloadFilesPerSecond << "\n";

    jvLink_ = std::make_unique<jvlink::StoredJvLink>(service(), clock, steadyTime);
    context_ = std::make_unique<AppContext>(
        AppContext{app::AppPaths(appDir()), clock, *jvLink_, feedback});
  }
  ~Sandbox() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  fs::path appDir() const { return root_ / "app"; }
  fs::path data() const { return appDir() / "Data"; }
  fs::path service() const { return root_ / "service"; }
  fs::path DataFile(std::string_view relative) const { return data() / Utf8Path(relative); }
  app::IniFile settings() const { return app::IniFile(appDir() / "Vantelscope2.ini"); }

  AppContext& context() { return *context_; }
  jvlink::StoredJvLink& jvLink() { return *jvLink_; }
  // JVInit as the main window's start-up does it.
  void InitJvLink() { QCOMPARE(jvLink_->JVInit("SA000001/SD000002/Vantelscope/Ver.2.80"), 0); }

  // Files both days' race cards with the accumulated acquisition itself, as a
  // window run would, then forgets what it showed.
  void FileRaceCards() {
    InitJvLink();
    app::IniFile ini = settings();
    acquire::AccumulatedAcquisition acquisition(*jvLink_, acquire::DataFolder(data()), ini,
                                                feedback, clock);
    acquisition.SetSetupData(true);
    acquisition.SetStartTime({2011, 5, 20, 0, 0, 0});
    acquisition.Start();
    for (int i = 0; i < 100 && acquisition.downloading(); ++i) {
      steadyTime.Advance(std::chrono::seconds(1));
      acquisition.PollDownload();
    }
    QVERIFY(!acquisition.failureReported());
    feedback.lines.clear();
  }

  app::FixedClock clock{{2011, 5, 30, 21, 15, 40}};
  jvlink::ManualSteadyTime steadyTime;
  app::RecordingFeedback feedback;

 private:
  fs::path root_;
  std::unique_ptr<jvlink::StoredJvLink> jvLink_;
  std::unique_ptr<AppContext> context_;
};

}  // namespace uitest
