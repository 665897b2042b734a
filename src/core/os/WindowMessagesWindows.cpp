/*
 * Drains the calling thread's queue with PeekMessageW, translating and dispatching each message
 * until none is left.
 */
#include <windows.h>

#include "os/WindowMessages.h"

namespace os {

void DispatchPendingWindowMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace os
