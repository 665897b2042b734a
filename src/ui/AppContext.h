#pragma once
// What the main window is given by the program entry (and by tests): where
// the program lives, the clock, the single JV-Link instance and the channel
// for messages.
#include "app/AppPaths.h"
#include "app/Clock.h"
#include "app/UserFeedback.h"
#include "jvlink/JvLink.h"

struct AppContext {
  app::AppPaths paths;
  const app::Clock& clock;
  jvlink::JvLink& jvLink;
  app::UserFeedback& feedback;
};
