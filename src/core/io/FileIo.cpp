#include "io/FileIo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace io {

namespace fs = std::filesystem;

std::string PathText(const fs::path& path) { return path.string(); }

Status ReadFile(const fs::path& path, std::string& out) {
  out.clear();
  std::error_code ec;
  if (!fs::exists(path, ec)) return Status::NotFound(PathText(path) + " がありません。");
  if (fs::is_directory(path, ec)) {
    return Status::IoError(PathText(path) + " はフォルダです。ファイルとして読めません。");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status::IoError(PathText(path) + " を開けません: " + std::strerror(errno));
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return Status::IoError(PathText(path) + " を読めません。");
  in.seekg(0, std::ios::beg);
  out.resize(static_cast<size_t>(size));
  if (size > 0 && !in.read(out.data(), size)) {
    out.clear();
    return Status::IoError(PathText(path) + " を読めません。");
  }
  return Status::Ok();
}

namespace {

Status WriteAll(int fd, std::string_view bytes, const fs::path& shown) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Status::IoError(PathText(shown) + " に書き込めません: " + std::strerror(errno));
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return Status::Ok();
}

}  // namespace

Status WriteFileAtomic(const fs::path& path, std::string_view bytes) {
  fs::path temp = path;
  temp += ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    return Status::IoError(PathText(path) + " を書き込めません: " + std::strerror(errno));
  }
  Status status = WriteAll(fd, bytes, path);
  if (status.ok() && ::fsync(fd) != 0) {
    status = Status::IoError(PathText(path) + " を書き込めません: " + std::strerror(errno));
  }
  if (::close(fd) != 0 && status.ok()) {
    status = Status::IoError(PathText(path) + " を書き込めません: " + std::strerror(errno));
  }
  if (status.ok() && ::rename(temp.c_str(), path.c_str()) != 0) {
    status = Status::IoError(PathText(path) + " を置き換えられません: " + std::strerror(errno));
  }
  if (!status.ok()) ::unlink(temp.c_str());
  return status;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text.substr(start, stop - start));
    if (last) break;
    start = end + 1;
  }
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  size_t total = 0;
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
