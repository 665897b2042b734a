#pragma once
// A COM control in a single-threaded apartment may need its thread's window
// messages to run (its timers, its progress windows), as they do in a window
// program's event loop. Programs without one call this while they wait.
namespace os {

// Dispatches the calling thread's pending window messages (Windows); nothing
// on Linux.
void DispatchPendingWindowMessages();

}  // namespace os
