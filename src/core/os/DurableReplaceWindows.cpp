/*
 * Replaces the file through Win32. CreateFileW with no sharing creates or truncates the temporary
 * file, and the bytes are written and flushed with FlushFileBuffers. CloseHandle closes it, and
 * MoveFileExW, with replace-existing and write-through, puts it over the target. Any failure
 * deletes the temporary file and reports the first error.
 */
#include <windows.h>

#include "os/DurableReplace.h"
#include "os/SystemError.h"

namespace os {

namespace {

bool WriteAll(HANDLE file, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // WriteFile takes a DWORD count, so the bytes go in chunks of at most 0x40000000 (2^30) bytes;
    // 3 GiB takes three calls.
    const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
    DWORD written = 0;
    // A call that writes nothing counts as failure, since otherwise the loop would never end.
    if (!WriteFile(file, p, chunk, &written, nullptr) || written == 0) return false;
    p += written;
    left -= written;
  }
  return true;
}

}  // namespace

std::optional<ReplaceFailure> ReplaceFileDurably(const std::filesystem::path& path,
                                                 std::string_view bytes) {
  std::filesystem::path temp = path;
  temp += L".tmp" + std::to_wstring(GetCurrentProcessId());
  const HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return ReplaceFailure{ReplaceFailure::Step::kWrite, LastSystemErrorText()};
  }
  std::optional<ReplaceFailure> failure;
  if (!WriteAll(file, bytes) || !FlushFileBuffers(file)) {
    failure = ReplaceFailure{ReplaceFailure::Step::kWrite, LastSystemErrorText()};
  }
  // A close error replaces nothing that failed earlier, so the first error's text survives.
  if (!CloseHandle(file) && !failure) {
    failure = ReplaceFailure{ReplaceFailure::Step::kWrite, LastSystemErrorText()};
  }
  if (!failure &&
      !MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    failure = ReplaceFailure{ReplaceFailure::Step::kReplace, LastSystemErrorText()};
  }
  if (failure) DeleteFileW(temp.c_str());
  return failure;
}

}  // namespace os
