#pragma once
// The first check of the program: is there a JV-Link to talk to? Without one
// the program explains where to get it and ends before any window exists.
#include <filesystem>
#include <optional>

#include "app/UserFeedback.h"

namespace jvlink {

inline constexpr const char* kJvLinkMissingMessage =
    "JRA-VANのホームページより【JV-Link】を入手し、インストールしてください。";

// The service folder, or nullopt after the beep and the message.
std::optional<std::filesystem::path> CheckJvLinkPresent(const std::filesystem::path& appDir,
                                                        app::UserFeedback& feedback);

}  // namespace jvlink
