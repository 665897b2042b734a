/*
 * Sends each label and bar update to the window's own bound controls and then to the application
 * feedback, and runs the optional hook before the application processes pending events.
 */
#include "WindowFeedback.h"

void WindowFeedback::SetLabel(app::Label label, const std::string& text) {
  controls_.SetLabel(label, text);
  application_.SetLabel(label, text);
}

void WindowFeedback::SetBar(app::Bar bar, int position, int maximum) {
  controls_.SetBar(bar, position, maximum);
  application_.SetBar(bar, position, maximum);
}

void WindowFeedback::ProcessPendingEvents() {
  if (beforePendingEvents_) beforePendingEvents_();
  application_.ProcessPendingEvents();
}
