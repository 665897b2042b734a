/*
 * Wraps whole-file reads and writes in Status results whose messages name the path, splits and
 * joins line text, and converts paths to and from UTF-8 bytes.
 */
#include "io/FileIo.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "os/DurableReplace.h"
#include "os/SystemError.h"

namespace io {

namespace fs = std::filesystem;

std::string PathText(const fs::path& path) {
  // The char8_t text is copied byte for byte, so the string holds the same UTF-8 bytes.
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

fs::path PathFromUtf8(std::string_view utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

Status ReadFile(const fs::path& path, std::string& out) {
  out.clear();
  std::error_code ec;
  // With an error_code, a failed status lookup also yields false and is reported as NotFound.
  if (!fs::exists(path, ec)) return Status::NotFound(PathText(path) + " がありません。");
  if (fs::is_directory(path, ec)) {
    return Status::IoError(PathText(path) + " はフォルダです。ファイルとして読めません。");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status::IoError(PathText(path) + " を開けません: " + os::LastSystemErrorText());
  in.seekg(0, std::ios::end);
  // The size comes from seeking to the end; tellg gives -1 when that fails, which the next line
  // catches.
  const std::streamoff size = in.tellg();
  if (size < 0) return Status::IoError(PathText(path) + " を読めません。");
  in.seekg(0, std::ios::beg);
  out.resize(static_cast<size_t>(size));
  // An empty file skips the read and returns Ok with empty out; a short read clears out, so a
  // failure never leaves partial bytes behind.
  if (size > 0 && !in.read(out.data(), size)) {
    out.clear();
    return Status::IoError(PathText(path) + " を読めません。");
  }
  return Status::Ok();
}

Status WriteFileAtomic(const fs::path& path, std::string_view bytes) {
  const auto failure = os::ReplaceFileDurably(path, bytes);
  if (!failure) return Status::Ok();
  // Only a failure in the write step is worded as a write failure; every other step is worded as a
  // failed replace.
  const char* what = failure->step == os::ReplaceFailure::Step::kWrite ? " を書き込めません: "
                                                                        : " を置き換えられません: ";
  return Status::IoError(PathText(path) + what + failure->reason);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    size_t stop = end;
    // Example: "a\r\nb\n" gives "a" and "b"; "a\n\nb" gives "a", "" and "b"; an empty text gives
    // no lines.
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text.substr(start, stop - start));
    if (last) break;
    start = end + 1;
  }
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  size_t total = 0;
  // Two extra bytes per line for CR LF, so one reserve covers the whole result.
  for (const auto& line : lines) total += line.size() + 2;
  std::string out;
  out.reserve(total);
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace io
