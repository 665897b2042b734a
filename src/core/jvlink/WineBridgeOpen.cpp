// Reaching a JV-Link control installed under Wine: the Wine loader starts
// jvlink-bridge.exe, which owns the control and serves it over its standard
// input and output.
#include "io/FileIo.h"
#include "jvlink/PlatformJvLinks.h"
#include "jvlink/WineBridgeJvLink.h"
#include "os/Environment.h"

namespace jvlink {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWineEnvironmentVariable = "PALISANDRO_WINE";
constexpr const char* kBridgeEnvironmentVariable = "PALISANDRO_JVLINK_BRIDGE";
constexpr const char* kDefaultWineLoader = "/usr/lib/wine/wine64";
constexpr const char* kBridgeProgramName = "jvlink-bridge.exe";

// The environment variable overrides the default loader path. It is read again on each call, so
// every check and the launch see the current setting.
fs::path WineLoader() {
  const auto named = os::EnvironmentVariable(kWineEnvironmentVariable);
  return io::PathFromUtf8(named ? *named : kDefaultWineLoader);
}

// Without the override, the bridge is looked for in the program's folder.
fs::path BridgeProgram(const fs::path& appDir) {
  if (const auto named = os::EnvironmentVariable(kBridgeEnvironmentVariable)) {
    return io::PathFromUtf8(*named);
  }
  return appDir / kBridgeProgramName;
}

bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

// Checks the loader first, then the bridge. why names only the first path found missing and is
// left untouched on success.
bool WineBridgePresent(const fs::path& appDir, std::string& why) {
  if (!IsFile(WineLoader())) {
    why = "Wine が見つかりません：" + io::PathText(WineLoader());
    return false;
  }
  if (!IsFile(BridgeProgram(appDir))) {
    why = "JV-Link中継プログラムが見つかりません：" + io::PathText(BridgeProgram(appDir));
    return false;
  }
  return true;
}

std::unique_ptr<JvLink> OpenWineBridge(const std::string& progId, const fs::path& appDir,
                                       ProblemReporter report, std::string& why) {
  // The files are checked again here so why can explain a failure; the command is then built from
  // the same loader and bridge paths.
  if (!WineBridgePresent(appDir, why)) return nullptr;
  return std::make_unique<WineBridgeJvLink>(
      WineBridgeCommand(WineLoader(), BridgeProgram(appDir), progId), std::move(report));
}

}  // namespace jvlink
