// Starting a child: argument vectors that could not reach it whole are
// refused, and on Windows the command line splits back into exactly the
// arguments given.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "os/ChildProcess.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include "os/ChildProcessCommandLine.h"
#include "os/WideText.h"
#endif

namespace {

#ifdef _WIN32
const std::string kShell = "cmd";
const std::string kShellCommand = "/c";
#else
const std::string kShell = "/bin/sh";
const std::string kShellCommand = "-c";
#endif

// Each would start a program, cut short or shifted, were it not refused.
TEST(ChildProcessTest, ArgumentsThatCannotReachTheChildWholeStartNothing) {
  std::string error;
  ASSERT_NE(os::StartChildProcess({kShell, kShellCommand, "exit 0"}, error), nullptr) << error;
  struct Case {
    const char* name;
    std::vector<std::string> argv;
  };
  const Case cases[] = {
      {"no program", {}},
      {"a NUL in the program", {kShell + std::string(1, '\0') + "x", kShellCommand, "exit 0"}},
      {"a NUL in an argument", {kShell, kShellCommand, std::string("exit 0\0exit 1", 13)}},
#ifdef _WIN32
      // It would end the quoted program name early: "cmd" /c "exit 0".
      {"a quotation mark in the program", {"cmd\" /c \"exit 0"}},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    error.clear();
    EXPECT_EQ(os::StartChildProcess(c.argv, error), nullptr);
    EXPECT_FALSE(error.empty());
  }
}

#ifdef _WIN32
// A child that inherited other handles of ours would keep, say, the pipes of
// another bridge open, and their reader would wait for it. Here a pipe of ours
// marked inheritable must break as soon as we close our writer, while the
// child still runs.
TEST(ChildProcessTest, TheChildInheritsNoOtherHandleOfOurs) {
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  HANDLE reader = nullptr, writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer, &inheritable, 0));
  std::string error;
  const auto child = os::StartChildProcess({"cmd", "/c", "ping -n 9 127.0.0.1 >NUL"}, error);
  ASSERT_NE(child, nullptr) << error;
  CloseHandle(writer);
  const auto start = std::chrono::steady_clock::now();
  char byte = 0;
  DWORD got = 0;
  EXPECT_FALSE(ReadFile(reader, &byte, 1, &got, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BROKEN_PIPE));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
  EXPECT_FALSE(child->WaitForExit(std::chrono::milliseconds(0)).has_value()) << "ended too soon";
  CloseHandle(reader);
}

// CommandLineToArgvW's view of line (the bridge reads its arguments with it;
// the C runtime splits the same way for lines quoted like these).
std::vector<std::string> SplitBack(const std::wstring& line) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(line.c_str(), &count);
  std::vector<std::string> argv;
  if (wide == nullptr) return argv;
  for (int i = 0; i < count; ++i) argv.push_back(os::Utf8FromWide(wide[i]));
  LocalFree(wide);
  return argv;
}

TEST(ChildProcessCommandLineTest, QuotesOnlyWhatNeedsItAndSplitsBackExactly) {
  struct Case {
    std::vector<std::string> argv;
    std::wstring line;
  };
  const Case cases[] = {
      {{"C:\\bin\\jvlink-bridge.exe"}, LR"("C:\bin\jvlink-bridge.exe")"},
      {{"C:\\Program Files\\p\\jvlink-bridge.exe", "--progid", "JVDTLab.JVLink"},
       LR"("C:\Program Files\p\jvlink-bridge.exe" --progid JVDTLab.JVLink)"},
      // A program name is taken literally, closing backslash and all.
      {{"C:\\odd\\", "x"}, LR"("C:\odd\" x)"},
      {{"p", ""}, LR"("p" "")"},
      {{"p", "two words", "tab\there", "line\nbreak"},
       L"\"p\" \"two words\" \"tab\there\" \"line\nbreak\""},
      // Backslashes are literal unless they come before a quotation mark.
      {{"p", "C:\\data\\", "\\\\server\\share"}, LR"("p" C:\data\ \\server\share)"},
      {{"p", "C:\\my data\\"}, LR"("p" "C:\my data\\")"},
      {{"p", "C:\\my data\\\\"}, LR"("p" "C:\my data\\\\")"},
      {{"p", "say \"hi\""}, LR"("p" "say \"hi\"")"},
      {{"p", "a\\\"b"}, LR"("p" "a\\\"b")"},
      {{"p", "a\\\\\"b c"}, LR"("p" "a\\\\\"b c")"},
      {{"p", "\""}, LR"("p" "\"")"},
      {{"p", "日本 語", "データ"}, L"\"p\" \"日本 語\" データ"},
  };
  for (const Case& c : cases) {
    const std::wstring line = os::WindowsCommandLine(c.argv);
    SCOPED_TRACE(os::Utf8FromWide(line));
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(SplitBack(line), c.argv);
  }
}
#endif

}  // namespace
