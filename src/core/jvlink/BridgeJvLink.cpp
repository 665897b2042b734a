/*
 * Forwards each JvLink call to a child bridge process as one request frame and decodes its reply
 * frame. Forward starts a bridge when none runs. StartBridge launches it, Greet checks the
 * protocol version, and a restart repeats the last accepted JVInit. Every failure goes through
 * EndBridge, which kills the child, sets lost_ and reports the problem. lost_ and
 * acceptedSoftwareId_ outlive each bridge: lost_ makes the next start report a restart and lets
 * JVCancel and JVClose succeed without one.
 */
#include "jvlink/BridgeJvLink.h"

#include <chrono>

#include "io/FileIo.h"
#include "jvlink/BridgeFrame.h"

namespace jvlink {

using bridge::Reply;
using bridge::Request;
using namespace std::chrono_literals;

namespace {

// Time for a bridge at the end of its input to close the control and exit.
constexpr auto kExitGrace = 5s;
// Time for a bridge that broke off to be collected, for its exit code.
constexpr auto kExitCodeWait = 2s;

constexpr const char* kNotAnswering = "JV-Link中継プログラムが応答しません：";

// Adapts the child's pipes to the frame interfaces; it holds only a reference and lives for one
// exchange.
class BridgePipe : public bridge::ByteSource, public bridge::ByteSink {
 public:
  explicit BridgePipe(os::ChildProcess& child) : child_(child) {}
  size_t ReadSome(char* buffer, size_t capacity) override { return child_.Read(buffer, capacity); }
  bool WriteAll(std::string_view bytes) override { return child_.Write(bytes); }

 private:
  os::ChildProcess& child_;
};

// Empty when no exit was learnt; an exit by signal names the signal number, any other exit names
// the code.
std::string ExitText(const std::optional<os::ChildExit>& exit) {
  if (!exit) return "";
  if (exit->bySignal) return "（シグナル " + std::to_string(exit->number) + " で終了）";
  return "（終了コード " + std::to_string(exit->number) + "）";
}

std::string CommandText(const std::vector<std::string>& command) {
  std::string text;
  // Parts are joined with single spaces, for messages only.
  for (const std::string& part : command) text += (text.empty() ? "" : " ") + part;
  return text;
}

// What went wrong with a frame that should have been the answer to what.
std::string MissingAnswer(const bridge::FrameRead& frame, const std::string& what) {
  if (frame.kind == bridge::FrameRead::Kind::kEnd) return what + "への応答がないまま終了しました";
  return what + "への応答が途中で切れました（" + frame.problem + "）";
}

}  // namespace

std::vector<std::string> WineBridgeCommand(const std::filesystem::path& wineLoader,
                                           const std::filesystem::path& bridgeProgram,
                                           const std::string& progId) {
  return {io::PathText(wineLoader), io::PathText(bridgeProgram), "--progid", progId};
}

std::vector<std::string> DirectBridgeCommand(const std::filesystem::path& bridgeProgram,
                                             const std::string& progId) {
  return {io::PathText(bridgeProgram), "--progid", progId};
}

BridgeJvLink::BridgeJvLink(std::vector<std::string> command,
                           std::function<void(const std::string&)> report)
    : command_(std::move(command)), report_(std::move(report)) {}

BridgeJvLink::~BridgeJvLink() {
  // With no bridge running, whether never started or already ended, there is nothing to close.
  if (!bridge_) return;
  // Closing the input is what tells the bridge to close the control and exit.
  bridge_->CloseInput();
  bridge_->WaitForExit(kExitGrace);
}

void BridgeJvLink::Report(const std::string& problem) const {
  if (report_) report_(problem);
}

void BridgeJvLink::EndBridge(const std::string& problem, bool learnExit) {
  std::optional<os::ChildExit> exit;
  // Closing input and waiting up to kExitCodeWait gives a bridge that has exited a chance to be
  // collected, so its exit code can be named; otherwise exit stays empty.
  if (learnExit) {
    bridge_->CloseInput();
    exit = bridge_->WaitForExit(kExitCodeWait);
  }
  bridge_->Kill();
  // Once bridge_ is reset, the next Forward starts a new bridge.
  bridge_.reset();
  lost_ = true;
  Report(problem + ExitText(exit));
}

bool BridgeJvLink::StartBridge(bool repeatInit) {
  std::string error;
  // After a start failure bridge_ stays null and lost_ true, so each later operation other than
  // JVCancel and JVClose tries to start again.
  bridge_ = os::StartChildProcess(command_, error);
  if (!bridge_) {
    const std::string program = command_.empty() ? std::string() : command_.front();
    Report("JV-Link中継プログラムを起動できません：" + program + "（" + error + "）");
    lost_ = true;
    return false;
  }
  // A failed Greet has already ended the bridge and reported why.
  if (!Greet()) return false;
  // The restart is reported only when an earlier bridge was lost.
  if (lost_) Report("JV-Link中継プログラムを起動し直しました。");
  lost_ = false;
  // repeatInit is false when the request is itself a JVInit, so Init is not sent twice; only an id
  // that an earlier JVInit accepted is repeated.
  if (repeatInit && acceptedSoftwareId_) {
    Request init;
    init.operation = Operation::Init;
    init.softwareId = *acceptedSoftwareId_;
    const std::optional<Reply> reply = Exchange(init);
    // A failed exchange has already ended the bridge.
    if (!reply) return false;
    // A refused repeat of JVInit is only reported: the bridge is kept and the caller's request
    // still goes ahead.
    if (reply->result != result::kOk) {
      Report("起動し直したJV-Link中継プログラムで JVInit が失敗しました（" +
             std::to_string(reply->result) + "）。");
    }
  }
  return true;
}

bool BridgeJvLink::Greet() {
  // The first answer is where a wrong program or a missing bridge shows, so
  // the command is named.
  const std::string notAnswering =
      "JV-Link中継プログラム（" + CommandText(command_) + "）が応答しません：";
  const std::string what = "開始の挨拶";
  BridgePipe pipe(*bridge_);
  if (!bridge::WriteFrame(pipe, bridge::EncodeHello(bridge::kProtocolVersion))) {
    // true: a bridge that cannot take input may already have exited, so its exit code is worth
    // waiting for.
    EndBridge(notAnswering + what + "を送れません", true);
    return false;
  }
  const bridge::FrameRead frame = bridge::ReadFrame(pipe);
  if (frame.kind != bridge::FrameRead::Kind::kFrame) {
    EndBridge(notAnswering + MissingAnswer(frame, what), true);
    return false;
  }
  std::string problem;
  const std::optional<bridge::HelloReply> hello = bridge::DecodeHelloReply(frame.payload, problem);
  if (!hello) {
    // false: the bridge did answer, so it is killed without waiting for an exit code.
    EndBridge(notAnswering + what + "への応答が読めません（" + problem + "）", false);
    return false;
  }
  // The problems in the hello are passed on even when the version then turns out not to match.
  for (const std::string& reported : hello->problems) Report(reported);
  if (hello->version != bridge::kProtocolVersion) {
    EndBridge("JV-Link中継プログラムの版が合いません（中継プログラム " +
                  std::to_string(hello->version) + "、このプログラム " +
                  std::to_string(bridge::kProtocolVersion) + "）：" + CommandText(command_),
              false);
    return false;
  }
  return true;
}

std::optional<Reply> BridgeJvLink::Exchange(const Request& request) {
  // The operation's name appears in every failure message.
  const std::string what(OperationName(request.operation));
  BridgePipe pipe(*bridge_);
  if (!bridge::WriteFrame(pipe, bridge::EncodeRequest(request))) {
    EndBridge(kNotAnswering + what + " の要求を送れません", true);
    return std::nullopt;
  }
  const bridge::FrameRead frame = bridge::ReadFrame(pipe);
  if (frame.kind != bridge::FrameRead::Kind::kFrame) {
    EndBridge(kNotAnswering + MissingAnswer(frame, what + " "), true);
    return std::nullopt;
  }
  std::string problem;
  std::optional<Reply> reply = bridge::DecodeReply(frame.payload, problem);
  // A reply for a different operation is treated as unreadable, because the request and reply
  // streams are out of step.
  if (reply && reply->operation != request.operation) {
    problem = std::string(OperationName(reply->operation)) + " への応答が返りました";
    reply.reset();
  }
  if (!reply) {
    EndBridge(kNotAnswering + what + " への応答が読めません（" + problem + "）", false);
    return std::nullopt;
  }
  // Problems the served control reported are passed on before the reply goes back to the caller.
  for (const std::string& reported : reply->problems) Report(reported);
  return reply;
}

std::optional<Reply> BridgeJvLink::Forward(const Request& request) {
  // Only a JVInit request starts a bridge without repeating the accepted JVInit.
  if (!bridge_ && !StartBridge(request.operation != Operation::Init)) return std::nullopt;
  return Exchange(request);
}

int BridgeJvLink::ResultOf(Operation operation) {
  Request request;
  request.operation = operation;
  const std::optional<Reply> reply = Forward(request);
  // Without a reply the failure has been reported and kInternalError is returned.
  return reply ? reply->result : result::kInternalError;
}

int BridgeJvLink::JVInit(const std::string& softwareId) {
  Request request;
  request.operation = Operation::Init;
  request.softwareId = softwareId;
  const std::optional<Reply> reply = Forward(request);
  if (!reply) return result::kInternalError;
  // Only a successful JVInit is remembered, so a later failed JVInit keeps the earlier accepted id
  // for restarts.
  if (reply->result == result::kOk) acceptedSoftwareId_ = softwareId;
  return reply->result;
}

int BridgeJvLink::JVSetUIProperties() { return ResultOf(Operation::SetUIProperties); }

int BridgeJvLink::JVOpen(const std::string& dataspec, const std::string& fromtime, int option,
                         int& readcount, int& downloadcount, std::string& lastfiletimestamp) {
  Request request;
  request.operation = Operation::Open;
  request.dataspec = dataspec;
  request.fromtime = fromtime;
  request.option = option;
  std::optional<Reply> reply = Forward(request);
  // The out values are cleared on failure, so the caller never sees counts or a timestamp from an
  // earlier call.
  if (!reply) {
    readcount = 0;
    downloadcount = 0;
    lastfiletimestamp.clear();
    return result::kInternalError;
  }
  readcount = reply->readcount;
  downloadcount = reply->downloadcount;
  lastfiletimestamp = std::move(reply->lastfiletimestamp);
  return reply->result;
}

int BridgeJvLink::JVStatus() { return ResultOf(Operation::Status); }

int BridgeJvLink::JVRead(std::string& buff, int& size, std::string& filename) {
  Request request;
  request.operation = Operation::Read;
  // The caller's size goes out with the request; the reply's size replaces it.
  request.size = size;
  std::optional<Reply> reply = Forward(request);
  if (!reply) {
    buff.clear();
    size = 0;
    filename.clear();
    return result::kInternalError;
  }
  buff = std::move(reply->buff);
  size = reply->size;
  filename = std::move(reply->filename);
  return reply->result;
}

int BridgeJvLink::JVRTOpen(const std::string& dataspec, const std::string& key) {
  Request request;
  request.operation = Operation::RTOpen;
  request.dataspec = dataspec;
  request.key = key;
  const std::optional<Reply> reply = Forward(request);
  return reply ? reply->result : result::kInternalError;
}

// With the bridge gone nothing is open or downloading any more: cancelling or
// closing is done, and is no reason to start a new bridge.
int BridgeJvLink::JVCancel() {
  // A bridge that was never started has lost_ false, so a JVCancel then still starts one.
  return lost_ && !bridge_ ? result::kOk : ResultOf(Operation::Cancel);
}

int BridgeJvLink::JVClose() {
  return lost_ && !bridge_ ? result::kOk : ResultOf(Operation::Close);
}

}  // namespace jvlink
