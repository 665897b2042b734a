// Reaching the control through jvlink-bridge.exe, which owns it and serves it
// over its standard input and output: started directly on Windows (a 64-bit
// program cannot load the 32-bit control), or by the Wine loader on Linux.
#include "io/FileIo.h"
#include "jvlink/BridgeJvLink.h"
#include "jvlink/PlatformJvLinks.h"
#include "os/Environment.h"

namespace jvlink {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWineEnvironmentVariable = "PALISANDRO_WINE";
constexpr const char* kBridgeEnvironmentVariable = "PALISANDRO_JVLINK_BRIDGE";
constexpr const char* kDefaultWineLoader = "/usr/lib/wine/wine64";
constexpr const char* kBridgeProgramName = "jvlink-bridge.exe";

fs::path WineLoader() {
  const auto named = os::EnvironmentVariable(kWineEnvironmentVariable);
  return io::PathFromUtf8(named ? *named : kDefaultWineLoader);
}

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

bool BridgePresent(const fs::path& appDir, std::string& why) {
  if (!IsFile(BridgeProgram(appDir))) {
    why = "JV-Link中継プログラムが見つかりません：" + io::PathText(BridgeProgram(appDir));
    return false;
  }
  return true;
}

std::unique_ptr<JvLink> OpenBridge(const std::string& progId, const fs::path& appDir,
                                   ProblemReporter report, std::string& why) {
  if (!BridgePresent(appDir, why)) return nullptr;
  return std::make_unique<BridgeJvLink>(DirectBridgeCommand(BridgeProgram(appDir), progId),
                                        std::move(report));
}

bool WineBridgePresent(const fs::path& appDir, std::string& why) {
  if (!IsFile(WineLoader())) {
    why = "Wine が見つかりません：" + io::PathText(WineLoader());
    return false;
  }
  return BridgePresent(appDir, why);
}

std::unique_ptr<JvLink> OpenWineBridge(const std::string& progId, const fs::path& appDir,
                                       ProblemReporter report, std::string& why) {
  if (!WineBridgePresent(appDir, why)) return nullptr;
  return std::make_unique<BridgeJvLink>(
      WineBridgeCommand(WineLoader(), BridgeProgram(appDir), progId), std::move(report));
}

}  // namespace jvlink
