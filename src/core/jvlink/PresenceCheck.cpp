#include "jvlink/PresenceCheck.h"

#include "jvlink/ServiceDiscovery.h"

namespace jvlink {

std::optional<std::filesystem::path> CheckJvLinkPresent(const std::filesystem::path& appDir,
                                                        app::UserFeedback& feedback) {
  auto service = FindService(appDir);
  if (!service) {
    feedback.Beep();
    feedback.Inform(kJvLinkMissingMessage);
  }
  return service;
}

}  // namespace jvlink
