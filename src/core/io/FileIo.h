#pragma once
// Whole-file reads and atomic whole-file writes. Every file the program
// rewrites goes through WriteFileAtomic, so a crash or a full disk never
// leaves a half-written file behind.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "io/Status.h"

namespace io {

// Reads the file's bytes into out. A missing file gives Status::NotFound.
Status ReadFile(const std::filesystem::path& path, std::string& out);

// Writes bytes to a temporary file in the same folder, flushes it to disk and
// renames it over path. On failure path is left as it was.
Status WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Splits text into lines at LF, dropping a CR before it. A final line end does
// not start an empty last line.
std::vector<std::string> SplitLines(std::string_view text);

// Joins lines, ending each with CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// A path as UTF-8 text (for messages and names), and a path from UTF-8 text.
// Windows keeps paths in UTF-16; going through these keeps Japanese names
// such as 2011年05月29日東京.jvSEr intact on both systems.
std::string PathText(const std::filesystem::path& path);
std::filesystem::path PathFromUtf8(std::string_view utf8);

}  // namespace io
