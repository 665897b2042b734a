#pragma once
// The first check of the program: is there a JV-Link to talk to? Without one
// the program explains where to get it and ends before any window exists.
#include <filesystem>
#include <optional>
#include <string>

#include "app/UserFeedback.h"
#include "jvlink/JvLinkSource.h"

namespace jvlink {

inline constexpr const char* kJvLinkMissingMessage =
    "JRA-VANのホームページより【JV-Link】を入手し、インストールしてください。";

// The JV-Link chosen as ChooseJvLink says when it can be reached; otherwise
// nullopt after the beep and the message (the missing-JV-Link message, or
// the reason a choice cannot be read). why, when given, receives what was
// missing, for the error log.
std::optional<JvLinkSource> CheckJvLinkPresent(const std::filesystem::path& appDir,
                                               app::UserFeedback& feedback,
                                               const JvLinkRequest& request = {},
                                               std::string* why = nullptr);

}  // namespace jvlink
