// palisandro: runs the program's acquisitions without a window, on the same
// application directory (Data, Vantelscope2.ini, ErrorLog.txt), printing the
// texts the windows would show. Usage in CommandLine.cpp.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Commands.h"
#include "ConsoleOutput.h"
#include "ShowCommand.h"
#include "app/AppInfo.h"
#include "app/AppPaths.h"
#include "app/Clock.h"
#include "app/ErrorLog.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"
#include "jvlink/ServiceDiscovery.h"
#include "jvlink/StoredJvLink.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

void PrintLine(std::FILE* out, const std::string& text) {
  std::fprintf(out, "%s\n", text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace palisandro;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (IsShowCommand(args)) return RunShowCommand(args);  // reads stored data only
  const ParsedCommandLine parsed = ParseCommandLine(args);
  if (parsed.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!parsed.options) {
    std::fprintf(stderr, "palisandro: %s\n\n%s", parsed.error.c_str(), kUsage);
    return kExitUsage;
  }
  const Options& options = *parsed.options;

  // The application directory as the program prepares it at start-up.
  const app::AppPaths paths = options.appDir ? app::AppPaths(fs::absolute(*options.appDir))
                                             : app::AppPaths::ForExecutable();
  if (const io::Status created = paths.CreateFolders(); !created.ok()) {
    PrintLine(stderr, "palisandro: " + created.message());
    return kExitFailed;
  }
  app::SystemClock clock;
  app::ErrorLog errorLog(paths, clock);
  if (const io::Status started = errorLog.StartErrorLog(); !started.ok()) {
    PrintLine(stderr, "palisandro: " + started.message());
  }

  std::optional<fs::path> serviceDir;
  if (options.serviceDir) {
    std::error_code ec;
    // A folder is a service only with its service.conf, as in the discovery.
    if (fs::is_regular_file(*options.serviceDir / "service.conf", ec)) {
      serviceDir = options.serviceDir;
    }
  } else {
    serviceDir = jvlink::FindService(paths.directory());
  }
  if (!serviceDir) {
    PrintLine(stdout,
              "JRA-VANのホームページより【JV-Link】を入手し、インストールしてください。");
    return kExitFailed;
  }
  jvlink::StoredJvLink jvLink(*serviceDir, clock);
  for (const std::string& problem : jvLink.ConfigProblems()) {
    PrintLine(stderr, "palisandro: " + problem);
  }
  const std::string softwareId = std::string(app::kSoftwareIdStem) + app::kVersionText;
  if (const int result = jvLink.JVInit(softwareId); result != 0) {
    PrintLine(stdout, "JVInitエラーが発生しました。：" + std::to_string(result));
    return kExitFailed;
  }

  app::IniFile settings(paths.SettingsFile());
  app::RecordingFeedback feedback;
  feedback.defaultAnswer = options.yes;
  feedback.onLine = ConsolePrinter();
  app::CancelFlag cancel;
  Session session{jvLink, acquire::DataFolder(paths.DataFolder()), settings, errorLog, feedback,
                  cancel, clock, {}};
  feedback.onPendingEvents = [&session] { HandleInterrupt(session); };
  InstallInterruptHandler();
  return RunFetch(options, session);
}
