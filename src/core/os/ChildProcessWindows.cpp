#include "os/ChildProcess.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include "os/ChildProcessArguments.h"
#include "os/ChildProcessCommandLine.h"
#include "os/SystemError.h"

namespace os {

namespace {

constexpr DWORD kPipeBufferBytes = 64 * 1024;
// The most one ReadFile or WriteFile call is given.
constexpr size_t kMaxTransferBytes = 1 << 20;
// The exit code of a child this program ended.
constexpr UINT kKilledExitCode = 1;

class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(HANDLE handle)
      : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  ~OwnedHandle() { Close(); }
  OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  OwnedHandle& operator=(OwnedHandle&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }

  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void Close() {
    if (handle_ != nullptr) CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};

// The two ends of a pipe between this program and a child. Ours is
// overlapped, so that waiting for it can watch the child as well; the child's
// is an ordinary blocking handle it can inherit. Only a named pipe offers
// overlapped I/O (CreatePipe's cannot), hence one of a name of its own, with
// one instance, taken at once by the child's end, and local clients only.
struct PipeEnds {
  OwnedHandle ours;
  OwnedHandle child;
};

enum class Flow { kToChild, kFromChild };

bool MakePipe(Flow flow, PipeEnds& ends, std::string& error) {
  static std::atomic<unsigned> made{0};
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  const std::wstring name = L"\\\\.\\pipe\\palisandro-child-" +
                            std::to_wstring(GetCurrentProcessId()) + L"-" +
                            std::to_wstring(made++) + L"-" + std::to_wstring(now.QuadPart);
  const bool toChild = flow == Flow::kToChild;
  ends.ours = OwnedHandle(
      CreateNamedPipeW(name.c_str(),
                       (toChild ? PIPE_ACCESS_OUTBOUND : PIPE_ACCESS_INBOUND) |
                           FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                       PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                       1, kPipeBufferBytes, kPipeBufferBytes, 0, nullptr));
  if (!ends.ours) {
    error = LastSystemErrorText();
    return false;
  }
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  ends.child = OwnedHandle(CreateFileW(
      name.c_str(),
      toChild ? GENERIC_READ | FILE_WRITE_ATTRIBUTES : GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0,
      &inheritable, OPEN_EXISTING, 0, nullptr));
  if (!ends.child) {
    error = LastSystemErrorText();
    return false;
  }
  return true;
}

// Our standard error as a handle the child may inherit (ours need not be
// inheritable); none when we have none, as a window program may not.
OwnedHandle InheritableStandardError() {
  const HANDLE ours = GetStdHandle(STD_ERROR_HANDLE);
  HANDLE copy = nullptr;
  if (ours == nullptr || ours == INVALID_HANDLE_VALUE ||
      !DuplicateHandle(GetCurrentProcess(), ours, GetCurrentProcess(), &copy, 0, TRUE,
                       DUPLICATE_SAME_ACCESS)) {
    return {};
  }
  return OwnedHandle(copy);
}

// Lets a new process inherit the given handles and no other.
class InheritedHandles {
 public:
  explicit InheritedHandles(std::vector<HANDLE> handles) : handles_(std::move(handles)) {
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    storage_.resize(size);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
    if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) return;
    list_ = list;
    ready_ = UpdateProcThreadAttribute(list_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_.data(),
                                       handles_.size() * sizeof(HANDLE), nullptr, nullptr);
  }
  ~InheritedHandles() {
    if (list_ != nullptr) DeleteProcThreadAttributeList(list_);
  }
  InheritedHandles(const InheritedHandles&) = delete;
  InheritedHandles& operator=(const InheritedHandles&) = delete;

  // nullptr when the list could not be made (GetLastError says why).
  LPPROC_THREAD_ATTRIBUTE_LIST list() const { return ready_ ? list_ : nullptr; }

 private:
  std::vector<HANDLE> handles_;  // the list refers to them: kept as long as it
  std::vector<char> storage_;
  LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
  bool ready_ = false;
};

OwnedHandle NewEvent() { return OwnedHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr)); }

class WindowsChildProcess : public ChildProcess {
 public:
  WindowsChildProcess(OwnedHandle process, OwnedHandle input, OwnedHandle output,
                      OwnedHandle inputDone, OwnedHandle outputDone)
      : process_(std::move(process)),
        input_(std::move(input)),
        output_(std::move(output)),
        inputDone_(std::move(inputDone)),
        outputDone_(std::move(outputDone)) {}

  ~WindowsChildProcess() override {
    CloseInput();
    if (!exit_) Kill();
  }

  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      if (!input_) return false;
      OVERLAPPED transfer{};
      transfer.hEvent = inputDone_.get();
      const auto offered = static_cast<DWORD>(std::min(bytes.size(), kMaxTransferBytes));
      // Fails at once (ERROR_NO_DATA, ERROR_BROKEN_PIPE) when the child's end is closed.
      if (!WriteFile(input_.get(), bytes.data(), offered, nullptr, &transfer) &&
          GetLastError() != ERROR_IO_PENDING) {
        return false;
      }
      const std::optional<DWORD> written = FinishTransfer(input_.get(), transfer);
      if (!written || *written == 0) return false;
      bytes.remove_prefix(*written);
    }
    return true;
  }

  size_t Read(char* buffer, size_t capacity) override {
    if (capacity == 0) return 0;
    for (;;) {
      OVERLAPPED transfer{};
      transfer.hEvent = outputDone_.get();
      const auto asked = static_cast<DWORD>(std::min(capacity, kMaxTransferBytes));
      // Fails at once (ERROR_BROKEN_PIPE) when every holder of the child's
      // end has closed it.
      if (!ReadFile(output_.get(), buffer, asked, nullptr, &transfer) &&
          GetLastError() != ERROR_IO_PENDING) {
        return 0;
      }
      const std::optional<DWORD> got = FinishTransfer(output_.get(), transfer);
      if (!got) return 0;
      if (*got > 0) return *got;
      // A write of no bytes by the child completes a read with none: not the end.
    }
  }

  void CloseInput() override { input_.Close(); }

  std::optional<ChildExit> WaitForExit(std::chrono::milliseconds limit) override {
    if (!exit_) {
      const DWORD waitMs = static_cast<DWORD>(
          std::clamp<std::chrono::milliseconds::rep>(limit.count(), 0, INFINITE - 1));
      if (WaitForSingleObject(process_.get(), waitMs) == WAIT_OBJECT_0) Collect();
    }
    return exit_;
  }

  void Kill() override {
    if (exit_) return;
    TerminateProcess(process_.get(), kKilledExitCode);
    WaitForSingleObject(process_.get(), INFINITE);
    Collect();
  }

 private:
  // Waits until the overlapped transfer on pipe completes, or the child has
  // ended, in which case it is cancelled: a grandchild that inherited the
  // child's end could otherwise keep it waiting for ever. A transfer that
  // completed is preferred to the end noticed at the same time. The bytes
  // moved, or nullopt when the transfer failed or was cancelled.
  std::optional<DWORD> FinishTransfer(HANDLE pipe, OVERLAPPED& transfer) {
    const HANDLE waits[] = {transfer.hEvent, process_.get()};
    const bool ended = exit_.has_value();
    const DWORD woke = WaitForMultipleObjects(ended ? 1 : 2, waits, FALSE, ended ? 0 : INFINITE);
    if (woke != WAIT_OBJECT_0) CancelIoEx(pipe, &transfer);
    if (woke == WAIT_OBJECT_0 + 1) Collect();
    DWORD moved = 0;
    if (!GetOverlappedResult(pipe, &transfer, &moved, TRUE)) return std::nullopt;
    return moved;
  }

  // Notes the exit code of the child, which has ended.
  void Collect() {
    DWORD code = 0;
    GetExitCodeProcess(process_.get(), &code);
    exit_ = ChildExit{false, static_cast<int>(code)};
  }

  OwnedHandle process_;
  OwnedHandle input_;
  OwnedHandle output_;
  OwnedHandle inputDone_;   // signals a completed transfer on input_
  OwnedHandle outputDone_;  // signals a completed transfer on output_
  std::optional<ChildExit> exit_;
};

}  // namespace

std::unique_ptr<ChildProcess> StartChildProcess(const std::vector<std::string>& argv,
                                                std::string& error) {
  error = ArgvProblem(argv);
  if (!error.empty()) return nullptr;
  if (argv[0].find('"') != std::string::npos) {
    error = "a program name holds a quotation mark";
    return nullptr;
  }
  PipeEnds input, output;
  if (!MakePipe(Flow::kToChild, input, error) || !MakePipe(Flow::kFromChild, output, error)) {
    return nullptr;
  }
  OwnedHandle inputDone = NewEvent(), outputDone = NewEvent();
  if (!inputDone || !outputDone) {
    error = LastSystemErrorText();
    return nullptr;
  }
  const OwnedHandle standardError = InheritableStandardError();
  std::vector<HANDLE> inherited{input.child.get(), output.child.get()};
  if (standardError) inherited.push_back(standardError.get());
  const InheritedHandles inheritance(std::move(inherited));
  if (inheritance.list() == nullptr) {
    error = LastSystemErrorText();
    return nullptr;
  }

  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = input.child.get();
  startup.StartupInfo.hStdOutput = output.child.get();
  startup.StartupInfo.hStdError = standardError.get();
  startup.lpAttributeList = inheritance.list();
  std::wstring commandLine = WindowsCommandLine(argv);
  PROCESS_INFORMATION started{};
  // No console window for a console child of a window program; the
  // environment is ours (none given).
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                      CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr,
                      &startup.StartupInfo, &started)) {
    error = LastSystemErrorText();
    return nullptr;
  }
  CloseHandle(started.hThread);
  // Only the child (and what it passes them on to) holds its ends now, so the
  // pipes break once it is done with them.
  input.child.Close();
  output.child.Close();
  return std::make_unique<WindowsChildProcess>(OwnedHandle(started.hProcess), std::move(input.ours),
                                               std::move(output.ours), std::move(inputDone),
                                               std::move(outputDone));
}

}  // namespace os
