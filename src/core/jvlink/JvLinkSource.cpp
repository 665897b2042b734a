/*
 * Turns a command-line request or the environment into a JvLinkSource. ChooseJvLink tries, in
 * order, a named service folder, a named choice (the command line before the PALISANDRO_JVLINK
 * variable), a discovered service folder, and on Windows the real control. ParseJvLinkSource reads
 * a named choice, and ValidProgId vets the ProgID it yields.
 */
#include "jvlink/JvLinkSource.h"

#include "io/FileIo.h"
#include "jvlink/ServiceDiscovery.h"
#include "os/Environment.h"

namespace jvlink {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr bool kControlIsDefault = true;
#else
constexpr bool kControlIsDefault = false;
#endif
// The control is a 32-bit in-process server: a 64-bit program reaches it
// through the 32-bit bridge.
constexpr bool kControlLoadsHere = sizeof(void*) == 4;

bool ValidProgId(std::string_view id) {
  // Only ASCII letters, digits, '.' and '_' pass, so an empty ProgID, as left by "com:" with
  // nothing after the colon, is refused here.
  if (id.empty() || id.size() > 39) return false;  // COM's limit for a ProgID
  for (char c : id) {
    const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                         (c >= 'A' && c <= 'Z') || c == '.' || c == '_';
    if (!allowed) return false;
  }
  return true;
}

JvLinkSource StoredService(fs::path folder) {
  JvLinkSource source;
  source.kind = JvLinkSource::Kind::kStoredService;
  source.serviceDir = std::move(folder);
  return source;
}

}  // namespace

std::string JvLinkSource::Describe() const {
  switch (kind) {
    case Kind::kComControl: return "com:" + progId;
    case Kind::kBridge: return "bridge:" + progId;
    case Kind::kWineBridge: return "wine:" + progId;
    case Kind::kStoredService: break;
  }
  // kStoredService falls out of the switch and is described by its service folder's path.
  return io::PathText(serviceDir);
}

std::optional<JvLinkSource> ParseJvLinkSource(std::string_view text, std::string& error) {
  // Without a colon, substr(0, npos) takes the whole text as the kind and the default control
  // ProgID is used; "bridge:My.Prog" gives kind "bridge" and ProgID "My.Prog".
  const size_t colon = text.find(':');
  const std::string_view kind = text.substr(0, colon);
  const std::string_view progId =
      colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
  JvLinkSource source;
  if (kind == "com") {
    source.kind = JvLinkSource::Kind::kComControl;
    source.progId = colon == std::string_view::npos ? kControlProgId : std::string(progId);
  } else if (kind == "bridge") {
    source.kind = JvLinkSource::Kind::kBridge;
    source.progId = colon == std::string_view::npos ? kControlProgId : std::string(progId);
  } else if (kind == "wine") {
    source.kind = JvLinkSource::Kind::kWineBridge;
    source.progId = colon == std::string_view::npos ? kControlProgId : std::string(progId);
  } else {
    error = "JV-Link の指定 \"" + std::string(text) +
            "\" が読めません（com[:ProgID]、bridge[:ProgID] または wine[:ProgID]）。";
    return std::nullopt;
  }
  if (!ValidProgId(source.progId)) {
    error = "ProgID \"" + source.progId + "\" が正しくありません。";
    return std::nullopt;
  }
  return source;
}

ChosenJvLink ChooseJvLink(const fs::path& appDir, const JvLinkRequest& request) {
  ChosenJvLink chosen;
  // A named service folder is final: without its service.conf the result has neither source nor
  // error, and nothing later is tried.
  if (request.serviceDir) {
    if (HoldsService(*request.serviceDir)) chosen.source = StoredService(*request.serviceDir);
    return chosen;
  }
  std::optional<std::string> named = request.choice;
  if (!named) named = os::EnvironmentVariable(kJvLinkEnvironmentVariable);
  // A choice that cannot be parsed leaves source empty with the reason in error; the environment
  // variable is read only when the command line named nothing.
  if (named) {
    chosen.source = ParseJvLinkSource(*named, chosen.error);
    return chosen;
  }
  // FindService gets an empty path on Windows and appDir elsewhere; a found service wins over the
  // control, and off Windows with none found no source is chosen.
  if (const auto service = FindService(kControlIsDefault ? fs::path() : appDir)) {
    chosen.source = StoredService(*service);
  } else if (kControlIsDefault) {
    JvLinkSource control;
    // A 32-bit build creates the control in-process; a 64-bit one reaches it through the bridge.
    control.kind = kControlLoadsHere ? JvLinkSource::Kind::kComControl : JvLinkSource::Kind::kBridge;
    control.progId = kControlProgId;
    chosen.source = control;
  }
  return chosen;
}

}  // namespace jvlink
