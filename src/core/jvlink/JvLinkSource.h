#pragma once
// Which JV-Link the program talks to: the stored-data service of a folder,
// the real control through COM (Windows), the control through the 32-bit
// bridge program as a child process (a 64-bit Windows program, which cannot
// load the 32-bit control itself), or a control installed under Wine reached
// through the bridge program (Linux).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace jvlink {

inline constexpr const char* kJvLinkEnvironmentVariable = "PALISANDRO_JVLINK";
// The real control's ProgID.
inline constexpr const char* kControlProgId = "JVDTLab.JVLink";

struct JvLinkSource {
  enum class Kind { kStoredService, kComControl, kBridge, kWineBridge };
  Kind kind = Kind::kStoredService;
  std::filesystem::path serviceDir;  // kStoredService
  std::string progId;                // kComControl, kBridge, kWineBridge

  // For messages: "com:JVDTLab.JVLink", "bridge:…", "wine:…", or the service folder.
  std::string Describe() const;
};

// "com", "bridge" or "wine", each optionally followed by ":PROGID"; nullopt
// with error for anything else.
std::optional<JvLinkSource> ParseJvLinkSource(std::string_view text, std::string& error);

// What a command line asked for; both are optional.
struct JvLinkRequest {
  std::optional<std::string> choice;                // --jvlink
  std::optional<std::filesystem::path> serviceDir;  // --service
};

struct ChosenJvLink {
  std::optional<JvLinkSource> source;  // nothing: no JV-Link, or see error
  std::string error;                   // a choice that cannot be read
};

// The JV-Link to use: a service folder named on the command line, then a
// choice named there, then PALISANDRO_JVLINK, then PALISANDRO_JVLINK_DIR; after
// that the real control on Windows (directly in a 32-bit program, through
// the bridge in a 64-bit one) and the JVLink folder beside the program on
// Linux. A service folder counts only with its service.conf.
ChosenJvLink ChooseJvLink(const std::filesystem::path& appDir, const JvLinkRequest& request = {});

}  // namespace jvlink
