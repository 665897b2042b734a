/*
 * Replaces the file by writing the bytes to a sibling file named after the target plus ".tmp" and
 * the process id, then fsyncing, closing and renaming it over the target. The first failure
 * decides the returned step and system text. Any failure unlinks the temporary file.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "os/DurableReplace.h"
#include "os/SystemError.h"

namespace os {

namespace {

// A write may store fewer bytes than asked, so the loop carries on from where it stopped. EINTR is
// retried, and any other error returns false with errno left for the caller.
bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<ReplaceFailure> ReplaceFileDurably(const std::filesystem::path& path,
                                                 std::string_view bytes) {
  std::filesystem::path temp = path;
  // Appending to the path keeps the temporary file in the target's folder, where rename can
  // replace the target in one step.
  temp += ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return ReplaceFailure{ReplaceFailure::Step::kWrite, LastSystemErrorText()};
  std::optional<ReplaceFailure> failure;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    failure = ReplaceFailure{ReplaceFailure::Step::kWrite, LastSystemErrorText()};
  }
  // A close error is kept only when nothing failed earlier, so the first error's text is the one
  // returned.
  if (::close(fd) != 0 && !failure) {
    failure = ReplaceFailure{ReplaceFailure::Step::kWrite, LastSystemErrorText()};
  }
  if (!failure && ::rename(temp.c_str(), path.c_str()) != 0) {
    failure = ReplaceFailure{ReplaceFailure::Step::kReplace, LastSystemErrorText()};
  }
  if (failure) ::unlink(temp.c_str());
  return failure;
}

}  // namespace os
