// The program's way to the COM control (see PlatformJvLinks.h).
#include "jvlink/PlatformJvLinks.h"
#include "jvlink/com/ComJvLink.h"
#include "jvlink/com/ComObjectPresence.h"

namespace jvlink {

// why is written only when the control is absent, so an earlier reason survives a success.
bool ComControlPresent(const std::string& progId, std::string& why) {
  const com::ComObjectPresence presence = com::CheckComObjectPresent(progId);
  if (!presence.present) why = presence.reason;
  return presence.present;
}

std::unique_ptr<JvLink> OpenComControl(const std::string& progId, ProblemReporter report,
                                       std::string& why) {
  com::ComJvLinkCreation created = com::CreateComJvLink(progId, std::move(report));
  // On failure the pointer is null and the creation problem becomes why; on success, why is left
  // as it was.
  if (!created.jvLink) why = created.problem;
  return std::move(created.jvLink);
}

}  // namespace jvlink
