#pragma once
// Reading a file of the service folder without ever failing hard: the folder
// is edited by hand and by tools, so any path may be missing, a folder, or
// otherwise unreadable.
#include <filesystem>
#include <string>

namespace jvlink {

enum class FileRead { Ok, Missing, Unreadable };

FileRead ReadServiceFile(const std::filesystem::path& path, std::string& bytes);

}  // namespace jvlink
