/*
 * Checks the error log kept under a scratch folder with a fixed clock. StartErrorLog is expected
 * to cut an existing log to its last hundred lines, then add a start line and the folder path.
 * AppendErrorLog is expected to add one stamped CP932 line, never trim, and reread the file on
 * each call. Every failure must return a non-ok status and leave the file's bytes as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "app/AppPaths.h"
#include "app/Clock.h"
#include "app/ErrorLog.h"
#include "io/FileIo.h"
#include "keiba/Cp932.h"

namespace {

using apptest::ReadBytes;
using apptest::WriteBytes;

class ErrorLogTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so folder_ and paths_ must stay declared before log_,
  // which takes paths_ and the clock_ that some tests later move with Set.
  ErrorLogTest() : paths_(folder_.path()), clock_({2011, 5, 29, 9, 12, 3}), log_(paths_, clock_) {}

  std::filesystem::path LogFile() const { return paths_.ErrorLogFile(); }

  // n numbered lines; line 7 also carries an invalid CP932 byte pair that
  // must survive every rewrite.
  static std::vector<std::string> NumberedLines(size_t n) {
    std::vector<std::string> lines;
    for (size_t i = 1; i <= n; ++i) {
      lines.push_back(cp932::FromUtf8("行" + std::to_string(i)) + (i == 7 ? "\x85\x40" : ""));
    }
    return lines;
  }

  // Its time is the one the constructor gives the clock; the tests that expect this line never
  // move the clock first.
  std::string StartLine() const { return cp932::FromUtf8("ソフト起動：2011/05/29 09:12:03"); }

  apptest::ScratchFolder folder_;
  app::AppPaths paths_;
  app::FixedClock clock_;
  app::ErrorLog log_;
};

TEST_F(ErrorLogTest, StartKeepsTheLastHundredLinesThenAddsTwo) {
  const size_t sizes[] = {0, 99, 100, 101, 150};
  for (const size_t n : sizes) {
    // Each size starts without a file, so n = 0 covers a start with no log at all.
    std::filesystem::remove(LogFile());
    const std::vector<std::string> old = NumberedLines(n);
    if (n > 0) WriteBytes(LogFile(), io::JoinLinesCrLf(old));

    ASSERT_TRUE(log_.StartErrorLog().ok()) << n;

    std::vector<std::string> expected(old.end() - static_cast<long>(std::min<size_t>(n, 100)),
                                      old.end());
    expected.push_back(StartLine());
    expected.push_back(folder_.path().string());
    EXPECT_EQ(ReadBytes(LogFile()), io::JoinLinesCrLf(expected)) << n;
  }
}

TEST_F(ErrorLogTest, AppendAddsOneCp932LineWithoutTrimming) {
  WriteBytes(LogFile(), io::JoinLinesCrLf(NumberedLines(150)));
  clock_.Set({2011, 5, 29, 15, 4, 59});

  ASSERT_TRUE(log_.AppendErrorLog("オッズ取得に失敗しました。").ok());
  ASSERT_TRUE(log_.AppendErrorLog("二行の\r\nメッセージ").ok());

  std::vector<std::string> expected = NumberedLines(150);
  expected.push_back(cp932::FromUtf8("【エラー】15:04:59：オッズ取得に失敗しました。"));
  // CR and LF each became a space, so one message stays one line; the stamp shows only the time,
  // not the date.
  expected.push_back(cp932::FromUtf8("【エラー】15:04:59：二行の  メッセージ"));
  EXPECT_EQ(ReadBytes(LogFile()), io::JoinLinesCrLf(expected));
}

TEST_F(ErrorLogTest, AppendReloadsTheFileEachTime) {
  ASSERT_TRUE(log_.StartErrorLog().ok());
  // Someone else adds a line in between; it is kept.
  WriteBytes(LogFile(), ReadBytes(LogFile()) + "other\r\n");
  ASSERT_TRUE(log_.AppendErrorLog("x").ok());
  // The clock was not moved, so the appended line carries the start time 09:12:03.
  EXPECT_EQ(ReadBytes(LogFile()), StartLine() + "\r\n" + folder_.path().string() +
                                      "\r\nother\r\n\x81\x79\x83\x47\x83\x89\x81\x5B\x81\x7A"
                                      "09:12:03\x81\x46x\r\n");
}

TEST_F(ErrorLogTest, FailuresAreReportedAndLoseNothing) {
  const std::string old = io::JoinLinesCrLf(NumberedLines(120));
  WriteBytes(LogFile(), old);
  // With the rewrite blocked, start and append must both fail and the 120 old lines must stay byte
  // for byte.
  apptest::BlockAtomicRewrite(LogFile());
  const io::Status started = log_.StartErrorLog();
  EXPECT_FALSE(started.ok());
  EXPECT_NE(started.message().find(LogFile().string()), std::string::npos) << started.message();
  EXPECT_FALSE(log_.AppendErrorLog("x").ok());
  EXPECT_EQ(ReadBytes(LogFile()), old);

  // The log is a folder: it is neither read as empty nor replaced.
  apptest::ScratchFolder other;
  const app::AppPaths folderPaths(other.path());
  std::filesystem::create_directory(folderPaths.ErrorLogFile());
  app::ErrorLog folderLog(folderPaths, clock_);
  EXPECT_FALSE(folderLog.StartErrorLog().ok());
  EXPECT_FALSE(folderLog.AppendErrorLog("x").ok());
  EXPECT_TRUE(std::filesystem::is_directory(folderPaths.ErrorLogFile()));

  // The application directory is a regular file.
  WriteBytes(other.path() / "plain", "x");
  app::ErrorLog orphanLog(app::AppPaths(other.path() / "plain"), clock_);
  EXPECT_FALSE(orphanLog.StartErrorLog().ok());
  EXPECT_EQ(ReadBytes(other.path() / "plain"), "x");
}

}  // namespace
