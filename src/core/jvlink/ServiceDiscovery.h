#pragma once
// Where the program finds its stored-data JV-Link service: the folder named by
// PALISANDRO_JVLINK_DIR, else the folder JVLink beside the program. A folder
// counts only when it holds service.conf.
#include <filesystem>
#include <optional>

namespace jvlink {

inline constexpr const char* kServiceDirEnvironmentVariable = "PALISANDRO_JVLINK_DIR";

// An empty appDir looks at the environment variable only.
std::optional<std::filesystem::path> FindService(const std::filesystem::path& appDir);

// True when folder holds a service.conf.
bool HoldsService(const std::filesystem::path& folder);

}  // namespace jvlink
