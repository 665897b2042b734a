#pragma once
// Reading a file that may not exist yet, such as the settings file or the
// error log before their first write.
#include <filesystem>
#include <string>

#include "io/Status.h"

namespace app {

// Reads the whole file into bytes. A missing file reads as empty and is not an
// error; something that exists but is not a readable regular file (a folder,
// a file without read permission) is an error and bytes stay empty.
io::Status ReadOptionalFile(const std::filesystem::path& path, std::string& bytes);

}  // namespace app
