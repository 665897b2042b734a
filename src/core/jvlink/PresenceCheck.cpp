/*
 * Runs ChooseJvLink and then JvLinkPresent; on any failure it beeps, informs the user and returns
 * nullopt.
 */
#include "jvlink/PresenceCheck.h"

#include "jvlink/OpenJvLink.h"

namespace jvlink {

std::optional<JvLinkSource> CheckJvLinkPresent(const std::filesystem::path& appDir,
                                               app::UserFeedback& feedback,
                                               const JvLinkRequest& request, std::string* why) {
  const ChosenJvLink chosen = ChooseJvLink(appDir, request);
  std::string missing;
  if (chosen.source && JvLinkPresent(*chosen.source, appDir, missing)) return chosen.source;
  feedback.Beep();
  // A choice that cannot be read takes precedence over the missing-JV-Link message; when there is
  // no source and no error, why receives an empty text.
  feedback.Inform(chosen.error.empty() ? kJvLinkMissingMessage : chosen.error);
  if (why) *why = chosen.error.empty() ? missing : chosen.error;
  return std::nullopt;
}

}  // namespace jvlink
