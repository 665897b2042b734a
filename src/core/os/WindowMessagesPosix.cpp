#include "os/WindowMessages.h"

namespace os {

void DispatchPendingWindowMessages() {}

}  // namespace os
