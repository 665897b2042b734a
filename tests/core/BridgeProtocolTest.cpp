// The JV-Link bridge's frames and messages: every message survives a round
// trip byte for byte, and malformed input is refused in words, never read
// past its end or trusted for an allocation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BridgeTestStreams.h"
#include "jvlink/BridgeFrame.h"
#include "jvlink/BridgeProtocol.h"
#include "jvlink/BridgeWire.h"

namespace {

using namespace jvlink;
using namespace jvlink::bridge;
using bridgetest::Framed;
using bridgetest::ScriptedSource;
using bridgetest::StringSink;

// A record as the control hands it out: CP932 bytes ("東京" in Shift-JIS), a
// NUL, a byte 0x1A (end of file to a text-mode reader), CR LF.
const std::string kBinaryRecord =
    std::string("RA7\x93\x8c\x8b\x9e", 7) + std::string(1, '\0') + "\x1a" + "\r\n";

// Hand-built payloads below use this for every count, length and operation field, so they are laid
// out the way WireWriter lays out the messages it encodes.
std::string LittleEndian(uint32_t value) {
  WireWriter writer;
  writer.U32(value);
  return writer.bytes();
}

// Fills only the fields that an operation carries. Each operation's round trip is then checked
// against the fields that are actually sent.
Request MakeRequest(Operation operation) {
  Request request;
  request.operation = operation;
  switch (operation) {
    case Operation::Init: request.softwareId = "SA000001/SD000002/Vantelscope/Ver.2.80"; break;
    case Operation::Open:
      request.dataspec = "RACEMING";
      request.fromtime = "20261101000000";
      request.option = 3;
      break;
    case Operation::Read: request.size = 110000; break;
    case Operation::RTOpen:
      request.dataspec = "0B41";
      request.key = "2026110705050101";
      break;
    // SetUIProperties, Status, Cancel and Close carry no arguments, so their requests keep the
    // default values in every field.
    default: break;
  }
  return request;
}

// Every reply carries a nonzero result and two problems, one of them empty. A decoder that drops
// empty strings or mixes up the count would fail here.
Reply MakeReply(Operation operation) {
  Reply reply;
  reply.operation = operation;
  reply.result = -502;
  reply.problems = {"JVOpen: 0x80020009 例外が発生しました。", ""};
  if (operation == Operation::Open) {
    reply.result = 0;
    reply.readcount = 12;
    // A negative count checks that signed values come back with their sign.
    reply.downloadcount = -7;
    reply.lastfiletimestamp = "20261108190000";
  } else if (operation == Operation::Read) {
    reply.buff = kBinaryRecord;
    // The result, the size and the buffer length all agree: 7 + 1 + 1 + 2 = 11 bytes for
    // kBinaryRecord.
    reply.result = reply.size = static_cast<int>(kBinaryRecord.size());
    reply.filename = "20261108190000-race20261108.jvd";
  }
  return reply;
}

// The eight operations, so each encoder and decoder path is run once in each direction.
constexpr Operation kOperations[] = {
    Operation::Init, Operation::SetUIProperties, Operation::Open,   Operation::Status,
    Operation::Read, Operation::RTOpen,          Operation::Cancel, Operation::Close};

TEST(BridgeProtocolTest, EveryRequestAndReplyRoundTrips) {
  for (Operation operation : kOperations) {
    // Names the operation in any failure, since one loop covers them all.
    SCOPED_TRACE(std::string(OperationName(operation)));
    std::string problem;
    const Request request = MakeRequest(operation);
    // The same problem string is reused for the reply below, and it is only read when a decode
    // fails.
    const auto request2 = DecodeRequest(EncodeRequest(request), problem);
    ASSERT_TRUE(request2) << problem;
    EXPECT_EQ(request2->operation, operation);
    EXPECT_EQ(request2->softwareId, request.softwareId);
    EXPECT_EQ(request2->dataspec, request.dataspec);
    EXPECT_EQ(request2->fromtime, request.fromtime);
    EXPECT_EQ(request2->option, request.option);
    EXPECT_EQ(request2->size, request.size);
    EXPECT_EQ(request2->key, request.key);

    const Reply reply = MakeReply(operation);
    const auto reply2 = DecodeReply(EncodeReply(reply), problem);
    ASSERT_TRUE(reply2) << problem;
    EXPECT_EQ(reply2->operation, operation);
    EXPECT_EQ(reply2->result, reply.result);
    EXPECT_EQ(reply2->problems, reply.problems);
    EXPECT_EQ(reply2->readcount, reply.readcount);
    EXPECT_EQ(reply2->downloadcount, reply.downloadcount);
    EXPECT_EQ(reply2->lastfiletimestamp, reply.lastfiletimestamp);
    EXPECT_EQ(reply2->buff, reply.buff);
    EXPECT_EQ(reply2->size, reply.size);
    EXPECT_EQ(reply2->filename, reply.filename);
  }
}

// A negative version must decode as itself and not as a large unsigned value.
TEST(BridgeProtocolTest, HelloCarriesVersionAndProblems) {
  std::string problem;
  EXPECT_EQ(DecodeHello(EncodeHello(-3), problem), -3);
  const auto reply = DecodeHelloReply(EncodeHelloReply({7, {"service.conf 2行目: x"}}), problem);
  ASSERT_TRUE(reply) << problem;
  EXPECT_EQ(reply->version, 7);
  EXPECT_EQ(reply->problems, std::vector<std::string>{"service.conf 2行目: x"});
}

// Each message kind is refused by the decoders of the others: a child that
// echoes what it is sent, or prints text, is not mistaken for a bridge.
TEST(BridgeProtocolTest, MessageKindsAreNotInterchangeable) {
  const std::string hello = EncodeHello(kProtocolVersion);
  const std::string request = EncodeRequest(MakeRequest(Operation::Close));
  std::string problem;
  EXPECT_FALSE(DecodeHelloReply(hello, problem));
  EXPECT_FALSE(DecodeReply(request, problem));
  EXPECT_FALSE(DecodeRequest(hello, problem));
  EXPECT_FALSE(DecodeHello(request, problem));
  // Plain text, such as a Wine message, must fail and leave a worded problem.
  EXPECT_FALSE(DecodeReply("Wine cannot find the program\n", problem));
  EXPECT_FALSE(problem.empty());
}

TEST(BridgeProtocolTest, MalformedRepliesAreRefusedInWords) {
  const std::string good = EncodeReply(MakeReply(Operation::Read));
  // Every case starts with the tag of a good reply, so each case is refused for the fault it names
  // and not for a wrong kind.
  const std::string tag = good.substr(0, 4);
  const std::string read = LittleEndian(static_cast<uint32_t>(Operation::Read));
  // Zero serves as both the result field and an empty count in the cases below.
  const std::string result = LittleEndian(0);
  struct Case {
    const char* name;
    std::string payload;
  };
  // Each length or count points past the end of the payload, up to 0xFFFFFFFF. The decoder must
  // refuse these without reading or reserving that much.
  const Case cases[] = {
      {"empty", ""},
      {"tag only", tag},
      {"unknown operation", tag + LittleEndian(8) + result + LittleEndian(0)},
      {"result cut short", tag + read + "\x01\x02"},
      {"problem count beyond the payload", tag + read + result + LittleEndian(0xFFFFFFFFu)},
      {"problem longer than the payload",
       tag + read + result + LittleEndian(1) + LittleEndian(50) + "abc"},
      {"buff length beyond the payload",
       tag + read + result + LittleEndian(0) + LittleEndian(0x7FFFFFFFu)},
      {"filename missing", good.substr(0, good.size() - 4 - 31)},
      {"last byte missing", good.substr(0, good.size() - 1)},
      {"a byte too many", good + "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string problem;
    EXPECT_FALSE(DecodeReply(c.payload, problem));
    EXPECT_FALSE(problem.empty());
  }
}

TEST(BridgeProtocolTest, MalformedRequestsAreRefusedInWords) {
  const std::string good = EncodeRequest(MakeRequest(Operation::Open));
  const std::string tag = good.substr(0, 4);
  struct Case {
    const char* name;
    std::string payload;
  };
  // Requests are refused both when fields are short and when bytes are left over, as in the Close
  // request with one extra value appended.
  const Case cases[] = {
      {"operation missing", tag},
      {"operation far out of range", tag + LittleEndian(0xFFFFFFFFu)},
      {"option missing", good.substr(0, good.size() - 4)},
      {"dataspec length beyond the payload", tag + LittleEndian(2) + LittleEndian(1000) + "RACE"},
      {"JVClose with an argument", EncodeRequest(MakeRequest(Operation::Close)) + LittleEndian(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string problem;
    EXPECT_FALSE(DecodeRequest(c.payload, problem));
    EXPECT_FALSE(problem.empty());
  }
}

TEST(BridgeProtocolTest, FramesAreReadWholeWithoutReadingAhead) {
  // Sizes around the reader's chunk, delivered in pieces of every size a pipe
  // may give.
  for (size_t size : {size_t{0}, size_t{1}, size_t{65536}, size_t{200001}}) {
    for (size_t chunk : {size_t{1}, size_t{3}, size_t{4096}, size_t{1} << 20}) {
      // Delivering 200001 bytes one at a time only adds running time, so the one-byte pieces are
      // tried on the smaller sizes.
      if (chunk == 1 && size > 65536) continue;
      SCOPED_TRACE("size " + std::to_string(size) + ", chunk " + std::to_string(chunk));
      std::string payload(size, '\0');
      // Multiplying by 7 and keeping the low byte gives 0, 7, 14, … 252, 3, 10, and so on. Every
      // byte value appears, NUL included, so a lost or shifted byte shows up.
      for (size_t i = 0; i < size; ++i) payload[i] = static_cast<char>(i * 7);
      ScriptedSource source(Framed(payload), chunk);
      const FrameRead frame = ReadFrame(source);
      ASSERT_EQ(frame.kind, FrameRead::Kind::kFrame) << frame.problem;
      EXPECT_EQ(frame.payload, payload);
    }
  }
}

// The reader must take exactly each frame's length and nothing beyond it. An empty frame in the
// middle must not end the stream, and only running out of bytes gives kEnd.
TEST(BridgeProtocolTest, BackToBackFramesStayApart) {
  ScriptedSource source(Framed("first") + Framed("") + Framed(kBinaryRecord));
  EXPECT_EQ(ReadFrame(source).payload, "first");
  const FrameRead empty = ReadFrame(source);
  EXPECT_EQ(empty.kind, FrameRead::Kind::kFrame);
  EXPECT_EQ(empty.payload, "");
  EXPECT_EQ(ReadFrame(source).payload, kBinaryRecord);
  EXPECT_EQ(ReadFrame(source).kind, FrameRead::Kind::kEnd);
}

TEST(BridgeProtocolTest, BrokenFramesAreNamedNotTrusted) {
  struct Case {
    const char* name;
    std::string bytes;
    FrameRead::Kind kind;
  };
  // No bytes at all is a clean end, while a partial length, a short payload or a length over
  // kMaxFrameBytes is broken. Text read as a length falls in the same case.
  const Case cases[] = {
      {"nothing at all", "", FrameRead::Kind::kEnd},
      {"length cut short", "\x05\x00", FrameRead::Kind::kBroken},
      {"payload cut short", LittleEndian(10) + "abc", FrameRead::Kind::kBroken},
      {"length one over the limit", LittleEndian(kMaxFrameBytes + 1), FrameRead::Kind::kBroken},
      {"text where a frame should be", "wine: could not load", FrameRead::Kind::kBroken},
      {"length 4 GiB", LittleEndian(0xFFFFFFFFu) + "abc", FrameRead::Kind::kBroken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSource source(c.bytes, 1 << 20, ScriptedSource::Holds::kAnything);
    const FrameRead frame = ReadFrame(source);
    EXPECT_EQ(frame.kind, c.kind);
    // A problem is given for broken frames only. An end or a whole frame carries no text.
    EXPECT_EQ(frame.problem.empty(), c.kind != FrameRead::Kind::kBroken);
  }
}

// An oversize payload writes nothing at all, not even its length. One exactly at the limit is
// written with the four bytes of its length in front.
TEST(BridgeProtocolTest, AFrameOverTheLimitIsNotWritten) {
  StringSink sink;
  EXPECT_FALSE(WriteFrame(sink, std::string(kMaxFrameBytes + 1, 'x')));
  EXPECT_TRUE(sink.bytes().empty());
  EXPECT_TRUE(WriteFrame(sink, std::string(kMaxFrameBytes, 'x')));
  EXPECT_EQ(sink.bytes().size(), kMaxFrameBytes + 4);
}

}  // namespace
