#pragma once
// Finding, ending and watching the child processes a test started, for Linux
// and Windows alike.
#ifdef _WIN32
#include <windows.h>
#include <tlhelp32.h>
#else
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace testprocess {

#ifdef _WIN32
using ProcessId = DWORD;
// The exit code of a process ended by EndAbruptly.
inline constexpr UINT kAbruptExitCode = 9;
#else
using ProcessId = pid_t;
#endif

// True once the process has ended, whether or not its parent collected it.
inline bool HasEnded(ProcessId pid) {
#ifdef _WIN32
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
  if (process == nullptr) return true;
  const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
#else
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  const size_t nameEnd = line.rfind(')');  // the name may hold blanks
  return nameEnd == std::string::npos || line.compare(nameEnd, 3, ") Z") == 0;
#endif
}

#ifndef _WIN32
// True once the process has ended and its parent collected it.
inline bool IsCollected(ProcessId pid) {
  std::error_code ec;
  return !std::filesystem::exists("/proc/" + std::to_string(pid), ec);
}
#endif

// A running child of this process started from a program file of that name
// ("jvlink-bridge.exe" on Windows, "jvlink-bridge" on Linux); nullopt when
// there is none.
inline std::optional<ProcessId> RunningChildNamed(const std::string& programName) {
#ifdef _WIN32
  const std::wstring wanted(programName.begin(), programName.end());  // ASCII names
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<ProcessId> found;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
       more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ParentProcessID == GetCurrentProcessId() &&
        _wcsicmp(entry.szExeFile, wanted.c_str()) == 0 && !HasEnded(entry.th32ProcessID)) {
      found = entry.th32ProcessID;
    }
  }
  CloseHandle(snapshot);
  return found;
#else
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const size_t nameStart = line.find('(');
    const size_t nameEnd = line.rfind(')');
    if (nameStart == std::string::npos || nameEnd == std::string::npos) continue;
    std::istringstream rest(line.substr(nameEnd + 1));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    if (parent == ::getpid() && state != 'Z' &&
        line.compare(nameStart + 1, nameEnd - nameStart - 1, programName) == 0) {
      return static_cast<ProcessId>(std::stol(line));
    }
  }
  return std::nullopt;
#endif
}

// Ends the process at once, as a crash would, and waits until it has ended.
inline void EndAbruptly(ProcessId pid) {
#ifdef _WIN32
  const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
  if (process == nullptr) return;
  TerminateProcess(process, kAbruptExitCode);
  WaitForSingleObject(process, 10000);
  CloseHandle(process);
#else
  ::kill(pid, SIGKILL);
  for (int wait = 0; wait < 1000 && !HasEnded(pid); ++wait) ::usleep(10000);
#endif
}

}  // namespace testprocess
