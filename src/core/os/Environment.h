#pragma once
// Environment variables as UTF-8 text. On Windows the variable is read in
// UTF-16, so a folder name with Japanese characters arrives intact.
#include <optional>
#include <string>

namespace os {

// The variable's value, or nullopt when it is not set or empty.
std::optional<std::string> EnvironmentVariable(const char* name);

}  // namespace os
