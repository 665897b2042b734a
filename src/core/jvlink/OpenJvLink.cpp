/*
 * Dispatches on the source kind. The platform kinds go to the PlatformJvLinks functions, while the
 * stored-data service is checked with HoldsService and opened as a StoredJvLink that reads the
 * clock.
 */
#include "jvlink/OpenJvLink.h"

#include "io/FileIo.h"
#include "jvlink/PlatformJvLinks.h"
#include "jvlink/ServiceDiscovery.h"
#include "jvlink/StoredJvLink.h"

namespace jvlink {

bool JvLinkPresent(const JvLinkSource& source, const std::filesystem::path& appDir,
                   std::string& why) {
  switch (source.kind) {
    case JvLinkSource::Kind::kComControl: return ComControlPresent(source.progId, why);
    case JvLinkSource::Kind::kBridge: return BridgePresent(appDir, why);
    case JvLinkSource::Kind::kWineBridge: return WineBridgePresent(appDir, why);
    case JvLinkSource::Kind::kStoredService: break;
  }
  // For a service folder, why is written only when service.conf is missing.
  if (HoldsService(source.serviceDir)) return true;
  why = io::PathText(source.serviceDir) + " に service.conf がありません。";
  return false;
}

OpenedJvLink OpenJvLink(const JvLinkSource& source, const std::filesystem::path& appDir,
                        const app::Clock& clock, ProblemReporter report) {
  OpenedJvLink opened;
  switch (source.kind) {
    case JvLinkSource::Kind::kComControl:
      opened.jvLink = OpenComControl(source.progId, std::move(report), opened.error);
      break;
    case JvLinkSource::Kind::kBridge:
      opened.jvLink = OpenBridge(source.progId, appDir, std::move(report), opened.error);
      break;
    case JvLinkSource::Kind::kWineBridge:
      opened.jvLink = OpenWineBridge(source.progId, appDir, std::move(report), opened.error);
      break;
    case JvLinkSource::Kind::kStoredService: {
      auto stored = std::make_unique<StoredJvLink>(source.serviceDir, clock);
      // ConfigProblems is read before ownership moves into opened.jvLink, since stored is empty
      // after the move; the report callback is not used for this kind.
      opened.problems = stored->ConfigProblems();
      opened.jvLink = std::move(stored);
      break;
    }
  }
  return opened;
}

}  // namespace jvlink
