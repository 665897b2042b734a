#pragma once
// The running program's own file, for the application directory beside it.
#include <filesystem>
#include <optional>

namespace os {

std::optional<std::filesystem::path> ExecutablePath();

}  // namespace os
