#include "os/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "os/ChildProcessArguments.h"
#include "os/SystemError.h"

extern char** environ;

namespace os {

namespace {

// How often a reader waiting for output checks that the child still runs.
constexpr int kLivenessPollMilliseconds = 200;

ChildExit ExitOf(int status) {
  if (WIFSIGNALED(status)) return {true, WTERMSIG(status)};
  return {false, WEXITSTATUS(status)};
}

// write() to a pipe whose reader is gone raises SIGPIPE, which would end the
// whole program. It is blocked for this thread during the write, and one it
// raised is taken off again, so the failure arrives as EPIPE only.
bool WriteWithoutSigpipe(int fd, std::string_view bytes) {
  sigset_t pipeSignal, previous, pending;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  sigpending(&pending);
  const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;

  bool written = true;
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      written = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (!written && errno == EPIPE && !alreadyPending) {
    const timespec noWait{};
    while (sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return written;
}

class PosixChildProcess : public ChildProcess {
 public:
  PosixChildProcess(pid_t pid, int input, int output) : pid_(pid), input_(input), output_(output) {}

  ~PosixChildProcess() override {
    CloseInput();
    if (!exit_) Kill();
    ::close(output_);
  }

  bool Write(std::string_view bytes) override {
    return input_ >= 0 && WriteWithoutSigpipe(input_, bytes);
  }

  size_t Read(char* buffer, size_t capacity) override {
    for (;;) {
      pollfd ready{output_, POLLIN, 0};
      const int polled = ::poll(&ready, 1, exit_ ? 0 : kLivenessPollMilliseconds);
      if (polled < 0 && errno == EINTR) continue;
      if (polled > 0) return ReadAvailable(buffer, capacity);
      if (polled < 0 || exit_) return 0;
      Collect(WNOHANG);  // nothing to read yet: is the child still there?
    }
  }

  void CloseInput() override {
    if (input_ < 0) return;
    ::close(input_);
    input_ = -1;
  }

  std::optional<ChildExit> WaitForExit(std::chrono::milliseconds limit) override {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Collect(WNOHANG) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return exit_;
  }

  void Kill() override {
    if (exit_) return;
    ::kill(pid_, SIGKILL);
    Collect(0);
  }

 private:
  size_t ReadAvailable(char* buffer, size_t capacity) {
    for (;;) {
      const ssize_t n = ::read(output_, buffer, capacity);
      if (n >= 0) return static_cast<size_t>(n);
      if (errno != EINTR) return 0;
    }
  }

  // Collects the child if it has ended (waiting for it without WNOHANG).
  bool Collect(int options) {
    if (exit_) return true;
    int status = 0;
    pid_t got;
    do {
      got = ::waitpid(pid_, &status, options);
    } while (got < 0 && errno == EINTR);
    if (got == pid_) {
      exit_ = ExitOf(status);
    } else if (got < 0) {
      exit_ = ChildExit{};  // not our child any more: nothing left to wait for
    }
    return exit_.has_value();
  }

  pid_t pid_;
  int input_;
  int output_;
  std::optional<ChildExit> exit_;
};

void ClosePipe(int fds[2]) {
  ::close(fds[0]);
  ::close(fds[1]);
}

}  // namespace

std::unique_ptr<ChildProcess> StartChildProcess(const std::vector<std::string>& argv,
                                                std::string& error) {
  error = ArgvProblem(argv);
  if (!error.empty()) return nullptr;
  int toChild[2], fromChild[2];
  if (::pipe2(toChild, O_CLOEXEC) != 0) {
    error = LastSystemErrorText();
    return nullptr;
  }
  if (::pipe2(fromChild, O_CLOEXEC) != 0) {
    error = LastSystemErrorText();
    ClosePipe(toChild);
    return nullptr;
  }
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  // The child starts with default signal handling and nothing blocked,
  // whatever this program set for itself.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, pipeSignal;
  sigemptyset(&none);
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = 0;
  const int failed = ::posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(toChild[0]);
  ::close(fromChild[1]);
  if (failed != 0) {
    error = SystemErrorText(failed);
    ::close(toChild[1]);
    ::close(fromChild[0]);
    return nullptr;
  }
  return std::make_unique<PosixChildProcess>(pid, toChild[1], fromChild[0]);
}

}  // namespace os
