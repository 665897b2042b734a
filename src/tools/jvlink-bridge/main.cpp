// jvlink-bridge: serves one JV-Link over standard input and output until the
// input ends (protocol in src/core/jvlink/BridgeProtocol.h). Standard output
// carries nothing else; messages go to standard error.
//
//   jvlink-bridge [--progid PROGID]   the control through COM (Windows)
//   jvlink-bridge --service DIR       the stored-data service of DIR
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Clock.h"
#include "io/FileIo.h"
#include "jvlink/BridgeServer.h"
#include "jvlink/JvLinkSource.h"
#include "jvlink/StoredJvLink.h"
#include "os/BinaryStdio.h"
#include "os/ProcessStart.h"
#include "os/WindowMessages.h"
#ifdef _WIN32
#include "jvlink/com/ComJvLink.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: jvlink-bridge [--progid PROGID]   serve the control through COM (Windows)\n"
    "       jvlink-bridge --service DIR       serve the stored-data service of DIR\n";

struct BridgeArguments {
  std::string progId = jvlink::kControlProgId;
  std::optional<std::string> serviceDir;
};

std::optional<BridgeArguments> ParseArguments(const std::vector<std::string>& args) {
  BridgeArguments arguments;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view name = args[i];
    if (i + 1 >= args.size()) return std::nullopt;
    if (name == "--progid") {
      arguments.progId = args[++i];
    } else if (name == "--service") {
      arguments.serviceDir = args[++i];
    } else {
      return std::nullopt;
    }
  }
  return arguments;
}

#ifdef _WIN32
// The control could not be made: every operation is an internal error.
class UnavailableJvLink : public jvlink::JvLink {
 public:
  int JVInit(const std::string&) override { return kFailed; }
  int JVSetUIProperties() override { return kFailed; }
  int JVOpen(const std::string&, const std::string&, int, int& readcount, int& downloadcount,
             std::string& lastfiletimestamp) override {
    readcount = downloadcount = 0;
    lastfiletimestamp.clear();
    return kFailed;
  }
  int JVStatus() override { return kFailed; }
  int JVRead(std::string& buff, int& size, std::string& filename) override {
    buff.clear();
    size = 0;
    filename.clear();
    return kFailed;
  }
  int JVRTOpen(const std::string&, const std::string&) override { return kFailed; }
  int JVCancel() override { return kFailed; }
  int JVClose() override { return kFailed; }

 private:
  static constexpr int kFailed = jvlink::result::kInternalError;
};
#endif

class FileSource : public jvlink::bridge::ByteSource {
 public:
  explicit FileSource(std::FILE* file) : file_(file) {}
  // The frame reader asks for no more than the frame lacks, so fread's wait
  // for the whole count never outlasts the frame. Before waiting, the COM
  // control's window messages run, as a window program's loop would let them
  // between two calls (the program calls JVStatus every few milliseconds).
  size_t ReadSome(char* buffer, size_t capacity) override {
    os::DispatchPendingWindowMessages();
    return std::fread(buffer, 1, capacity, file_);
  }

 private:
  std::FILE* file_;
};

class FileSink : public jvlink::bridge::ByteSink {
 public:
  explicit FileSink(std::FILE* file) : file_(file) {}
  bool WriteAll(std::string_view bytes) override {
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size() &&
           std::fflush(file_) == 0;
  }

 private:
  std::FILE* file_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::optional<BridgeArguments> arguments = ParseArguments(os::Utf8Arguments(argc, argv));
  if (!arguments) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const os::ProtocolStreams streams = os::TakeStandardStreamsForProtocol();
  jvlink::bridge::PendingProblems problems;
  const app::SystemClock clock;
  std::unique_ptr<jvlink::JvLink> link;
  if (arguments->serviceDir) {
    auto stored =
        std::make_unique<jvlink::StoredJvLink>(io::PathFromUtf8(*arguments->serviceDir), clock);
    for (const std::string& problem : stored->ConfigProblems()) problems.Add(problem);
    link = std::move(stored);
  } else {
#ifdef _WIN32
    jvlink::com::ComJvLinkCreation creation = jvlink::com::CreateComJvLink(
        arguments->progId, [&problems](const std::string& problem) { problems.Add(problem); });
    if (creation.jvLink) {
      link = std::move(creation.jvLink);
    } else {
      // Still served, so the program learns why in its own log rather than
      // from a bridge that vanished.
      problems.Add(creation.problem);
      link = std::make_unique<UnavailableJvLink>();
    }
#else
    std::fprintf(stderr,
                 "jvlink-bridge: COM の JV-Link は Windows でのみ使えます（--service "
                 "でフォルダを指定してください）\n");
    return 2;
#endif
  }
  FileSource input(streams.input);
  FileSink output(streams.output);
  const io::Status status = jvlink::bridge::BridgeServer(*link, problems).Serve(input, output);
  if (!status.ok()) {
    std::fprintf(stderr, "jvlink-bridge: %s\n", status.message().c_str());
    return 1;
  }
  return 0;
}
