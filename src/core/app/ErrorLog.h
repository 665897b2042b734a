#pragma once
// The error log ErrorLog.txt beside the program: a start-up entry each time
// the program starts, and one entry per failed acquisition, so a user can see
// afterwards what went wrong while nobody was watching. CP932 text with CR LF
// line ends; every save rewrites the file atomically.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/Clock.h"
#include "io/Status.h"

namespace app {

class AppPaths;

class ErrorLog {
 public:
  // The log is kept to its last kKeptLines lines at start-up only.
  static constexpr size_t kKeptLines = 100;

  // The clock must outlive the log.
  ErrorLog(const AppPaths& paths, const Clock& clock);

  // Trims the log to its last kKeptLines lines, then appends
  // "ソフト起動：yyyy/mm/dd hh:nn:ss" and the application directory.
  io::Status StartErrorLog();

  // Appends "【エラー】hh:nn:ss：message" without trimming; line breaks in the
  // message become blanks.
  io::Status AppendErrorLog(std::string_view message);

 private:
  io::Status AppendLines(std::initializer_list<std::string> lines, bool trim);

  std::filesystem::path file_;
  std::string directoryText_;
  const Clock& clock_;
};

}  // namespace app
