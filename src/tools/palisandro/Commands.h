#pragma once
// The fetch commands of the tool, each driving the acquisition the windows use.
#include <functional>

#include "CommandLine.h"
#include "acquire/DataFolder.h"
#include "app/Clock.h"
#include "app/ErrorLog.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"
#include "app/UserFeedback.h"
#include "jvlink/JvLink.h"

namespace palisandro {

// What every command works with, set up by main as the program sets up its
// main window.
struct Session {
  jvlink::JvLink& jvLink;
  acquire::DataFolder folder;
  app::IniFile& settings;
  app::ErrorLog& errorLog;
  app::RecordingFeedback& feedback;
  app::CancelFlag& cancel;
  const app::Clock& clock;
  // The command's cancel, run once at the next pending-events point after
  // an interrupt (Ctrl+C).
  std::function<void()> onInterrupt;
};

// Lets SIGINT and SIGTERM cancel the running command instead of killing the
// process in the middle of a write.
void InstallInterruptHandler();
// Runs the command's cancel if an interrupt arrived and it has not run yet.
void HandleInterrupt(Session& session);

// Runs the fetch; the exit status of the tool.
int RunFetch(const Options& options, Session& session);

}  // namespace palisandro
