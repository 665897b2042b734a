#pragma once
// Where the program finds its stored-data JV-Link service: the folder named by
// PALISANDRO_JVLINK_DIR, else the folder JVLink beside the program. A folder
// counts only when it holds service.conf.
#include <filesystem>
#include <optional>

namespace jvlink {

inline constexpr const char* kServiceDirEnvironmentVariable = "PALISANDRO_JVLINK_DIR";

std::optional<std::filesystem::path> FindService(const std::filesystem::path& appDir);

}  // namespace jvlink
