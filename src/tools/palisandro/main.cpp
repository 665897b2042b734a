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
#include "jvlink/OpenJvLink.h"
#include "jvlink/PresenceCheck.h"
#include "os/ProcessStart.h"
#include "os/WindowMessages.h"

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
  os::UseUtf8Console();
  const std::vector<std::string> args = os::Utf8Arguments(argc, argv);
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

  // The JV-Link as the program would choose it, or as --service / --jvlink say.
  const jvlink::ChosenJvLink chosen =
      jvlink::ChooseJvLink(paths.directory(), {options.jvlinkChoice, options.serviceDir});
  if (!chosen.error.empty()) {
    std::fprintf(stderr, "palisandro: %s\n\n%s", chosen.error.c_str(), kUsage);
    return kExitUsage;
  }
  std::string missing;
  if (!chosen.source || !jvlink::JvLinkPresent(*chosen.source, paths.directory(), missing)) {
    PrintLine(stdout, jvlink::kJvLinkMissingMessage);
    if (!missing.empty()) PrintLine(stderr, "palisandro: " + missing);
    return kExitFailed;
  }
  // Problems that are not result codes (COM failures, a bridge that died)
  // go to the error log, as in the window, and to the terminal.
  const auto reportProblem = [&errorLog](const std::string& problem) {
    errorLog.AppendErrorLog(problem);
    PrintLine(stderr, "palisandro: " + problem);
  };
  jvlink::OpenedJvLink opened =
      jvlink::OpenJvLink(*chosen.source, paths.directory(), clock, reportProblem);
  for (const std::string& problem : opened.problems) PrintLine(stderr, "palisandro: " + problem);
  if (!opened.jvLink) {
    PrintLine(stdout, jvlink::kJvLinkMissingMessage);
    PrintLine(stderr, "palisandro: " + opened.error);
    return kExitFailed;
  }
  jvlink::JvLink& jvLink = *opened.jvLink;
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
  // Where the window's event loop would run: a COM control gets its window
  // messages, and Ctrl+C acts as the cancel button.
  feedback.onPendingEvents = [&session] {
    os::DispatchPendingWindowMessages();
    HandleInterrupt(session);
  };
  InstallInterruptHandler();
  return RunFetch(options, session);
}
