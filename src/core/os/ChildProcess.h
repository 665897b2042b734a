#pragma once
// A helper program run as a child process and spoken to through pipes: its
// standard input and output are ours to write and read, its standard error is
// ours, and it inherits our environment. Used for the JV-Link bridge, which
// holds the 32-bit control: under Wine on Linux, and directly by the 64-bit
// Windows program. On Windows the child inherits no other handle of ours and
// gets no console window of its own.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// How a child ended: an exit code, or the number of the signal that ended it
// (Linux; on Windows a child ended by Kill exits with code 1).
struct ChildExit {
  bool bySignal = false;
  int number = 0;
};

// Destroying one ends a child that still runs and collects it.
class ChildProcess {
 public:
  virtual ~ChildProcess() = default;

  // All of bytes to the child's standard input; false when the child no
  // longer reads it (it closed it or ended). Never raises SIGPIPE.
  virtual bool Write(std::string_view bytes) = 0;

  // Up to capacity bytes of the child's standard output, waiting for at least
  // one. 0 once the output is closed or the child has ended, so a reader never
  // waits for a child that is gone, even when a grandchild kept the pipe open.
  virtual size_t Read(char* buffer, size_t capacity) = 0;

  // Closes the child's standard input: it sees the end of its input.
  virtual void CloseInput() = 0;

  // How the child ended, waiting up to limit for it; nullopt while it runs.
  virtual std::optional<ChildExit> WaitForExit(std::chrono::milliseconds limit) = 0;

  // Ends the child at once and collects it.
  virtual void Kill() = 0;
};

// Starts argv[0] with argv (UTF-8). A program named without a folder is
// looked up in PATH; on Windows first in the system's usual places (this
// program's folder, the current folder, the system folders), and ".exe" is
// added to a name without an extension. On failure nullptr, and error says why
// in the system's words.
std::unique_ptr<ChildProcess> StartChildProcess(const std::vector<std::string>& argv,
                                                std::string& error);

}  // namespace os
