#pragma once
// A helper program run as a child process and spoken to through pipes: its
// standard input and output are ours to write and read, its standard error is
// ours, and it inherits our environment. Used on Linux for the JV-Link bridge
// under Wine; Windows starts no children this way.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// How a child ended: an exit code, or the number of the signal that ended it.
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

// Starts argv[0] (looked up in PATH when it names no folder) with argv. On
// failure nullptr, and error says why in the system's words.
std::unique_ptr<ChildProcess> StartChildProcess(const std::vector<std::string>& argv,
                                                std::string& error);

}  // namespace os
