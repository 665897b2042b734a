/*
 * Splits record files into lines of one fixed length. ReadRecordLines copies them out of a file
 * read from disk; RecordLineViews only points into bytes the caller owns.
 */
#include "race/RecordFile.h"

#include <system_error>

#include "io/FileIo.h"

namespace race {

std::optional<std::vector<std::string>> ReadRecordLines(const std::filesystem::path& path,
                                                        int lineLength, BadLine bad) {
  if (path.empty()) return std::nullopt;
  std::string bytes;
  if (!io::ReadFile(path, bytes).ok()) return std::nullopt;
  std::vector<std::string> lines = io::SplitLines(bytes);
  const size_t length = static_cast<size_t>(lineLength);
  if (bad == BadLine::Blank) {
    for (auto& line : lines) {
      if (line.size() != length) line.assign(length, ' ');
    }
    return lines;
  }
  std::erase_if(lines, [length](const std::string& line) { return line.size() != length; });
  return lines;
}

std::vector<std::string_view> RecordLineViews(std::string_view bytes, int lineLength) {
  std::vector<std::string_view> lines;
  const size_t length = static_cast<size_t>(lineLength);
  // Sizes the reserve for lines of the record length plus CR LF; for example, 1924 bytes of
  // 960-byte records reserve 1924 / 962 + 1 = 3.
  lines.reserve(bytes.size() / (length + 2) + 1);
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    // A trailing CR is cut before the length test, so lines ending in CR LF and in bare LF both
    // match, and a last line with no newline is still checked.
    if (end > start && bytes[end - 1] == '\r') --end;
    if (end - start == length) lines.push_back(bytes.substr(start, length));
    start = next;
  }
  return lines;
}

}  // namespace race
