#pragma once
// The JV-Links that need the operating system: the control through COM
// (Windows only; elsewhere these say so), the bridge program as a child
// process (Windows), and the bridge under Wine (Linux).
#include <filesystem>
#include <memory>
#include <string>

#include "jvlink/JvLink.h"
#include "jvlink/OpenJvLink.h"

namespace jvlink {

bool ComControlPresent(const std::string& progId, std::string& why);
std::unique_ptr<JvLink> OpenComControl(const std::string& progId, ProblemReporter report,
                                       std::string& why);

// jvlink-bridge.exe beside the program (or named by PALISANDRO_JVLINK_BRIDGE).
bool BridgePresent(const std::filesystem::path& appDir, std::string& why);
std::unique_ptr<JvLink> OpenBridge(const std::string& progId, const std::filesystem::path& appDir,
                                   ProblemReporter report, std::string& why);

bool WineBridgePresent(const std::filesystem::path& appDir, std::string& why);
std::unique_ptr<JvLink> OpenWineBridge(const std::string& progId,
                                       const std::filesystem::path& appDir,
                                       ProblemReporter report, std::string& why);

}  // namespace jvlink
