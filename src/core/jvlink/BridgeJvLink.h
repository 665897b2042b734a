#pragma once
// A JV-Link served by another process: the bridge program (jvlink-bridge.exe,
// 32-bit, run by Wine on Linux or directly by the 64-bit Windows program)
// owning a control this program cannot load itself.
// Each operation is one request and one reply over the bridge's standard
// input and output (BridgeProtocol.h).
//
// A bridge that cannot be started, ends, or answers something unreadable is
// reported in words and the operation returns -401; nothing waits for a
// bridge that is gone. The next operation that needs the control starts a
// new bridge and repeats the last accepted JVInit on it, so a long-running
// program recovers; the stream that was open is lost.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "jvlink/BridgeProtocol.h"
#include "jvlink/JvLink.h"
#include "os/ChildProcess.h"

namespace jvlink {

// The command line that serves the control of progId: the Windows bridge
// program run by the Wine loader.
std::vector<std::string> WineBridgeCommand(const std::filesystem::path& wineLoader,
                                           const std::filesystem::path& bridgeProgram,
                                           const std::string& progId);

// The command line that serves the control of progId on Windows: the bridge
// program itself.
std::vector<std::string> DirectBridgeCommand(const std::filesystem::path& bridgeProgram,
                                             const std::string& progId);

class BridgeJvLink : public JvLink {
 public:
  // command starts a bridge (WineBridgeCommand, DirectBridgeCommand, or any
  // program that speaks the bridge protocol); nothing runs until the first
  // operation. report receives the bridge's failures and the problems the
  // served control reports.
  BridgeJvLink(std::vector<std::string> command, std::function<void(const std::string&)> report);
  // Ends the bridge: it sees the end of its input, closes the control and
  // exits; one that does not within a few seconds is killed.
  ~BridgeJvLink() override;
  BridgeJvLink(const BridgeJvLink&) = delete;
  BridgeJvLink& operator=(const BridgeJvLink&) = delete;

  int JVInit(const std::string& softwareId) override;
  int JVSetUIProperties() override;
  int JVOpen(const std::string& dataspec, const std::string& fromtime, int option, int& readcount,
             int& downloadcount, std::string& lastfiletimestamp) override;
  int JVStatus() override;
  int JVRead(std::string& buff, int& size, std::string& filename) override;
  int JVRTOpen(const std::string& dataspec, const std::string& key) override;
  int JVCancel() override;
  int JVClose() override;

 private:
  // The reply from a running bridge (started when needed), or nullopt after
  // the failure was reported.
  std::optional<bridge::Reply> Forward(const bridge::Request& request);
  // The plain result of an operation without out values.
  int ResultOf(Operation operation);
  bool StartBridge(bool repeatInit);
  bool Greet();
  std::optional<bridge::Reply> Exchange(const bridge::Request& request);
  // Reports the failure and ends the bridge; learnExit waits briefly for it
  // to end by itself, to name its exit code.
  void EndBridge(const std::string& problem, bool learnExit);
  void Report(const std::string& problem) const;

  std::vector<std::string> command_;
  std::function<void(const std::string&)> report_;
  std::unique_ptr<os::ChildProcess> bridge_;
  bool lost_ = false;  // a bridge failed and none runs since
  std::optional<std::string> acceptedSoftwareId_;
};

}  // namespace jvlink
