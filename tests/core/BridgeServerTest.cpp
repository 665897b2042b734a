// The bridge's serving loop against a stored-data service: it answers as the
// service does, carries the service's problems to the program, and stops at
// the first thing it cannot read, having answered everything before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BridgeTestStreams.h"
#include "StoredJvLinkFixture.h"
#include "jvlink/BridgeProtocol.h"
#include "jvlink/BridgeServer.h"

namespace {

using namespace jvlink;
using namespace jvlink::bridge;
using bridgetest::Framed;
using bridgetest::ScriptedSource;
using bridgetest::StringSink;

// Race key used both for the stored realtime file name in SetUp and for every RTOpen request, so a
// Read reply's filename is this key plus ".jvd".
constexpr const char* kRaceKey = "2026121205050101";

// Builds a request with only the operation set; every other field keeps its default, which is
// enough for Status, Read and Close.
Request Make(Operation operation) {
  Request request;
  request.operation = operation;
  return request;
}

Request Init() {
  Request request = Make(Operation::Init);
  request.softwareId = jvtest::kSoftwareId;
  return request;
}

// The dataspec is always "0B41", the folder SetUp writes the odds file into, so an open with
// kRaceKey finds the two stored records.
Request RTOpen(const std::string& key) {
  Request request = Make(Operation::RTOpen);
  request.dataspec = "0B41";
  request.key = key;
  return request;
}

// The hello frame always goes first and the requests follow in order; helloVersion is changed only
// to send a hello the server must refuse.
std::string Frames(const std::vector<Request>& requests, int helloVersion = kProtocolVersion) {
  std::string bytes = Framed(EncodeHello(helloVersion));
  for (const Request& request : requests) bytes += Framed(EncodeRequest(request));
  return bytes;
}

// What came back from one Serve call: the status it returned, the hello reply if the first written
// frame decoded as one, and the replies decoded after it.
struct Served {
  io::Status status;
  std::optional<HelloReply> hello;
  std::vector<Reply> replies;
};

// Runs the server over input and reads back what it wrote.
Served Serve(JvLink& link, PendingProblems& problems, std::string input,
             ScriptedSource::Holds holds = ScriptedSource::Holds::kWholeFrames) {
  // A 1 MiB chunk lets each ReadSome hand out everything it is asked for at once.
  ScriptedSource source(std::move(input), 1 << 20, holds);
  StringSink sink;
  Served served;
  served.status = BridgeServer(link, problems).Serve(source, sink);
  // The server's output is read back through a second source that holds whole frames, so a read
  // past what the server wrote fails the test instead of passing silently.
  ScriptedSource written(sink.bytes());
  std::string problem;
  // The first written frame is taken as the hello reply; when the server wrote nothing, hello
  // stays empty and the loop below meets the end at once.
  FrameRead frame = ReadFrame(written);
  if (frame.kind == FrameRead::Kind::kFrame) {
    served.hello = DecodeHelloReply(frame.payload, problem);
    EXPECT_TRUE(served.hello) << problem;
  }
  while ((frame = ReadFrame(written)).kind == FrameRead::Kind::kFrame) {
    const auto reply = DecodeReply(frame.payload, problem);
    EXPECT_TRUE(reply) << problem;
    if (reply) served.replies.push_back(*reply);
  }
  // Reading must stop at a clean end; a cut or garbled trailing frame fails here and prints the
  // frame reader's problem.
  EXPECT_EQ(frame.kind, FrameRead::Kind::kEnd) << frame.problem;
  return served;
}

class BridgeServerTest : public ::testing::Test {
 protected:
  // Two O1 records for the same race sit in one realtime file, so an open followed by reads
  // returns them one per Read.
  void SetUp() override {
    harness.folder.Write("realtime/0B41/" + std::string(kRaceKey) + ".jvd",
                         jvtest::Concat(jvtest::OddsRecord("O1", kRaceKey, "12110930"),
                                        jvtest::OddsRecord("O1", kRaceKey, "12120930")));
    harness.Start(false);
  }

  jvtest::Harness harness;
  PendingProblems problems;
};

TEST_F(BridgeServerTest, AnswersEachRequestAsTheServiceDoes) {
  Request read = Make(Operation::Read);
  read.size = 40000;
  const Served served = Serve(*harness.link, problems,
                              Frames({Make(Operation::Status), Init(), RTOpen(kRaceKey), read, read,
                                      read, RTOpen(kRaceKey), Make(Operation::Close)}));
  EXPECT_TRUE(served.status.ok()) << served.status.message();
  ASSERT_TRUE(served.hello);
  EXPECT_EQ(served.hello->version, kProtocolVersion);
  ASSERT_EQ(served.replies.size(), 8u);
  std::vector<int> results;
  for (const Reply& reply : served.replies) results.push_back(reply.result);
  // Results in request order: Status before Init, Init, RTOpen, two reads of 962 bytes each, a
  // third read of 0 once both records are out, a repeated RTOpen while the first is open, and
  // Close.
  EXPECT_EQ(results, (std::vector<int>{-201, 0, 0, 962, 962, 0, -202, 0}));
  // The second Read must carry the second stored record, which shows the server keeps the link's
  // read position between requests.
  const Reply& second = served.replies[4];
  EXPECT_EQ(second.operation, Operation::Read);
  EXPECT_EQ(second.buff, jvtest::OddsRecord("O1", kRaceKey, "12120930"));
  EXPECT_EQ(second.size, 962);
  EXPECT_EQ(second.filename, std::string(kRaceKey) + ".jvd");
  EXPECT_TRUE(served.replies[5].buff.empty());
}

// Problems of making the JV-Link go with the hello, those of a call with its
// reply, and none is sent twice.
TEST_F(BridgeServerTest, ProblemsTravelWithTheNextReply) {
  // Forwards every call to the harness link except JVClose, which only records a problem in the
  // shared PendingProblems and returns -401 without closing the inner link.
  class ReportingOnClose : public JvLink {
   public:
    ReportingOnClose(JvLink& inner, PendingProblems& problems)
        : inner_(inner), problems_(problems) {}
    int JVInit(const std::string& id) override { return inner_.JVInit(id); }
    int JVSetUIProperties() override { return inner_.JVSetUIProperties(); }
    int JVOpen(const std::string& d, const std::string& f, int o, int& r, int& c,
               std::string& t) override {
      return inner_.JVOpen(d, f, o, r, c, t);
    }
    int JVStatus() override { return inner_.JVStatus(); }
    int JVRead(std::string& b, int& s, std::string& f) override { return inner_.JVRead(b, s, f); }
    int JVRTOpen(const std::string& d, const std::string& k) override {
      return inner_.JVRTOpen(d, k);
    }
    int JVCancel() override { return inner_.JVCancel(); }
    int JVClose() override {
      problems_.Add("JVClose: 0x800706BA RPC サーバーを利用できません。");
      return -401;
    }

   private:
    JvLink& inner_;
    PendingProblems& problems_;
  } link(*harness.link, problems);
  // Added before serving starts, so it is already pending when the hello reply goes out and must
  // travel with that reply.
  problems.Add("service.conf 3行目: live_day は yyyymmdd の日付にしてください。");

  // Close comes first so its problem arises during a call; the following Init then checks that the
  // problem is not sent a second time.
  const Served served = Serve(link, problems, Frames({Make(Operation::Close), Init()}));
  ASSERT_TRUE(served.hello);
  EXPECT_EQ(
      served.hello->problems,
      std::vector<std::string>{"service.conf 3行目: live_day は yyyymmdd の日付にしてください。"});
  ASSERT_EQ(served.replies.size(), 2u);
  EXPECT_EQ(served.replies[0].result, -401);
  EXPECT_EQ(served.replies[0].problems,
            std::vector<std::string>{"JVClose: 0x800706BA RPC サーバーを利用できません。"});
  EXPECT_TRUE(served.replies[1].problems.empty());
}

// Each case gets a fresh harness so no link state carries over, and kAnything because the inputs
// here end inside a frame on purpose.
TEST_F(BridgeServerTest, StopsAtWhatItCannotReadAfterAnsweringWhatCameBefore) {
  const std::string requestFrame = Framed(EncodeRequest(Init()));
  struct Case {
    const char* name;
    std::string input;
    size_t replies;  // answered before stopping
    bool helloAnswered;
  };
  // The unknown-operation case keeps only the first four bytes of an encoded Init and appends a
  // different four-byte value; the cut case keeps just the first 9 bytes of a request frame.
  const Case cases[] = {
      {"a request before the hello", requestFrame, 0, false},
      {"a hello of another version", Frames({Init()}, kProtocolVersion + 1), 0, true},
      {"a reply where a request belongs",
       Frames({Init()}) + Framed(EncodeReply(Reply{})) + requestFrame, 1, true},
      {"an unknown operation",
       Frames({Init()}) + Framed(EncodeRequest(Init()).substr(0, 4) + std::string("\x09\0\0\0", 4)),
       1, true},
      {"input cut inside a frame", Frames({Init()}) + requestFrame.substr(0, 9), 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jvtest::Harness fresh;
    fresh.Start(false);
    const Served served = Serve(*fresh.link, problems, c.input, ScriptedSource::Holds::kAnything);
    EXPECT_FALSE(served.status.ok());
    EXPECT_FALSE(served.status.message().empty());
    EXPECT_EQ(served.hello.has_value(), c.helloAnswered);
    EXPECT_EQ(served.replies.size(), c.replies);
  }
}

// With no bytes at all the server ends before any hello, which counts as a normal end with nothing
// written.
TEST_F(BridgeServerTest, AnEmptyInputIsAnOrdinaryEnd) {
  const Served served = Serve(*harness.link, problems, "");
  EXPECT_TRUE(served.status.ok());
  EXPECT_FALSE(served.hello);
}

TEST_F(BridgeServerTest, OutputThatCannotBeWrittenStopsServing) {
  ScriptedSource source(Frames({Init(), RTOpen(kRaceKey)}));
  StringSink sink;
  sink.Refuse();
  const io::Status status = BridgeServer(*harness.link, problems).Serve(source, sink);
  // The sink refuses the very first write, the hello reply, so serving ends with an I/O error
  // before any request is handled.
  EXPECT_EQ(status.code(), io::Status::Code::IoError);
  // Nothing was served after the hello could not be answered.
  EXPECT_EQ(harness.link->JVClose(), -201);
}

}  // namespace
