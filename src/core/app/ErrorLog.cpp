#include "app/ErrorLog.h"

#include <vector>

#include "app/AppPaths.h"
#include "app/OptionalFile.h"
#include "io/FileIo.h"
#include "keiba/Cp932.h"

namespace app {

ErrorLog::ErrorLog(const AppPaths& paths, const Clock& clock)
    : file_(paths.ErrorLogFile()), directoryText_(paths.DirectoryText()), clock_(clock) {}

io::Status ErrorLog::StartErrorLog() {
  return AppendLines({"ソフト起動：" + FormatDateTime(clock_.Now()), directoryText_}, true);
}

io::Status ErrorLog::AppendErrorLog(std::string_view message) {
  // One entry is one line, whatever the message holds.
  std::string text(message);
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return AppendLines({"【エラー】" + FormatTime(clock_.Now()) + "：" + text}, false);
}

io::Status ErrorLog::AppendLines(std::initializer_list<std::string> lines, bool trim) {
  std::string bytes;
  // A log that exists but cannot be read is left alone rather than replaced
  // by one holding only the new lines.
  if (io::Status read = ReadOptionalFile(file_, bytes); !read.ok()) {
    return io::Status::IoError("エラーログに書き込めません: " + read.message());
  }
  std::vector<std::string> kept = io::SplitLines(bytes);
  if (trim && kept.size() > kKeptLines) {
    kept.erase(kept.begin(), kept.end() - static_cast<long>(kKeptLines));
  }
  // Stored lines stay byte for byte; only the new ones are converted.
  for (const std::string& line : lines) kept.push_back(cp932::FromUtf8(line));
  io::Status written = io::WriteFileAtomic(file_, io::JoinLinesCrLf(kept));
  if (!written.ok()) return io::Status::IoError("エラーログに書き込めません: " + written.message());
  return written;
}

}  // namespace app
