/*
 * Turns the four bridge messages into payload bytes and back, on top of WireWriter and WireReader.
 * Each encoder writes a four-letter tag and then the message's fields in a fixed order, which for
 * requests and replies depends on the operation. Each decoder reads the same fields in the same
 * order without checking each read, because the reader's first failure stops all later reads;
 * Finished then checks once and also refuses leftover bytes. Each Encode and Decode pair must stay
 * mirrored, or one side misreads the other.
 */
#include "jvlink/BridgeProtocol.h"

#include "jvlink/BridgeWire.h"

namespace jvlink::bridge {

namespace {

// A four-letter tag as the number whose little-endian bytes spell it.
constexpr uint32_t Tag(const char (&text)[5]) {
  // text[0] becomes the lowest byte, so WireWriter::U32, which writes the lowest byte first, puts
  // the four letters on the wire in reading order.
  return static_cast<uint32_t>(static_cast<unsigned char>(text[0])) |
         static_cast<uint32_t>(static_cast<unsigned char>(text[1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(text[2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(text[3])) << 24;
}

constexpr uint32_t kHelloTag = Tag("JBHQ");
constexpr uint32_t kHelloReplyTag = Tag("JBHA");
constexpr uint32_t kRequestTag = Tag("JBRQ");
constexpr uint32_t kReplyTag = Tag("JBRA");
// Must equal the number of Operation enumerators, because ReadOperation refuses any number at or
// above it.
constexpr uint32_t kOperationCount = 8;

WireWriter Start(uint32_t tag) {
  WireWriter writer;
  writer.U32(tag);
  return writer;
}

// The enum's underlying value is the wire number, so reordering Operation changes the protocol.
void WriteOperation(WireWriter& writer, Operation operation) {
  writer.U32(static_cast<uint32_t>(operation));
}

void WriteProblems(WireWriter& writer, const std::vector<std::string>& problems) {
  writer.U32(static_cast<uint32_t>(problems.size()));
  for (const std::string& problem : problems) writer.Bytes(problem);
}

// If the tag cannot be read at all, U32 has already failed the reader; only a tag that is readable
// but different adds the problem built here.
void ExpectTag(WireReader& reader, uint32_t tag, const char* kind) {
  uint32_t found = 0;
  if (reader.U32(found, kind) && found != tag) reader.Fail(std::string(kind) + "ではありません");
}

Operation ReadOperation(WireReader& reader) {
  uint32_t number = 0;
  // Example: number 8 fails the reader, because with kOperationCount 8 the valid numbers are 0 to
  // 7.
  if (reader.U32(number, "操作") && number >= kOperationCount) {
    reader.Fail("操作番号 " + std::to_string(number) + " は知らない操作です");
  }
  // On failure Init (0) is returned so the callers' switches still get a valid value; the reader
  // is already failed, so whatever is read for Init is ignored and Finished gives nullopt.
  return static_cast<Operation>(reader.ok() ? number : 0);
}

void ReadProblems(WireReader& reader, std::vector<std::string>& problems) {
  uint32_t count = 0;
  if (!reader.U32(count, "問題の数")) return;
  // Each problem takes at least its 4-byte length: a larger count cannot be
  // right, and is refused before anything is reserved for it.
  if (count > reader.left() / 4) {
    // Example: with 10 bytes left at most 2 problems fit (10 / 4 = 2), so a count of 3 is refused.
    reader.Fail("問題の数 " + std::to_string(count) + " が残りのバイト数に合いません");
    return;
  }
  // If a later Bytes fails, the remaining strings stay empty, but the failed reader makes the
  // whole message rejected.
  problems.resize(count);
  for (std::string& problem : problems) reader.Bytes(problem, "問題の文");
}

template <typename Message>
std::optional<Message> Finished(WireReader& reader, Message message, std::string& problem) {
  // problem is written only on failure; on success it keeps whatever the caller had in it.
  if (reader.Finish()) return message;
  problem = reader.problem();
  return std::nullopt;
}

}  // namespace

std::string EncodeHello(int version) {
  WireWriter writer = Start(kHelloTag);
  // A negative version travels as its 32-bit two's-complement pattern and DecodeHello gets it back
  // unchanged.
  writer.I32(version);
  return writer.bytes();
}

std::string EncodeHelloReply(const HelloReply& reply) {
  WireWriter writer = Start(kHelloReplyTag);
  writer.I32(reply.version);
  WriteProblems(writer, reply.problems);
  return writer.bytes();
}

// Only the fields of the request's operation are written; operations with no inputs give just the
// tag and the operation, 8 bytes.
std::string EncodeRequest(const Request& request) {
  WireWriter writer = Start(kRequestTag);
  WriteOperation(writer, request.operation);
  switch (request.operation) {
    case Operation::Init: writer.Bytes(request.softwareId); break;
    case Operation::Open:
      writer.Bytes(request.dataspec);
      writer.Bytes(request.fromtime);
      writer.I32(request.option);
      break;
    case Operation::Read: writer.I32(request.size); break;
    case Operation::RTOpen:
      writer.Bytes(request.dataspec);
      writer.Bytes(request.key);
      break;
    case Operation::SetUIProperties:
    case Operation::Status:
    case Operation::Cancel:
    case Operation::Close: break;
  }
  return writer.bytes();
}

std::string EncodeReply(const Reply& reply) {
  WireWriter writer = Start(kReplyTag);
  WriteOperation(writer, reply.operation);
  writer.I32(reply.result);
  // Problems come before the outputs, and only Open and Read have outputs; DecodeReply must read
  // them in this same order.
  WriteProblems(writer, reply.problems);
  if (reply.operation == Operation::Open) {
    writer.I32(reply.readcount);
    writer.I32(reply.downloadcount);
    writer.Bytes(reply.lastfiletimestamp);
  } else if (reply.operation == Operation::Read) {
    writer.Bytes(reply.buff);
    writer.I32(reply.size);
    writer.Bytes(reply.filename);
  }
  return writer.bytes();
}

std::optional<int> DecodeHello(std::string_view payload, std::string& problem) {
  WireReader reader(payload);
  ExpectTag(reader, kHelloTag, "開始の挨拶");
  int version = 0;
  // The result of I32 is ignored; a truncated payload shows up in Finished.
  reader.I32(version, "版");
  return Finished(reader, version, problem);
}

std::optional<HelloReply> DecodeHelloReply(std::string_view payload, std::string& problem) {
  WireReader reader(payload);
  ExpectTag(reader, kHelloReplyTag, "挨拶への応答");
  HelloReply reply;
  reader.I32(reply.version, "版");
  ReadProblems(reader, reply.problems);
  return Finished(reader, std::move(reply), problem);
}

std::optional<Request> DecodeRequest(std::string_view payload, std::string& problem) {
  WireReader reader(payload);
  ExpectTag(reader, kRequestTag, "要求");
  Request request;
  // An unknown operation comes back as Init with the reader failed, so the Init case's Bytes read
  // fails at once and adds no second problem.
  request.operation = ReadOperation(reader);
  switch (request.operation) {
    case Operation::Init: reader.Bytes(request.softwareId, "ソフトウェアID"); break;
    case Operation::Open:
      reader.Bytes(request.dataspec, "dataspec");
      reader.Bytes(request.fromtime, "fromtime");
      reader.I32(request.option, "option");
      break;
    case Operation::Read: reader.I32(request.size, "size"); break;
    case Operation::RTOpen:
      reader.Bytes(request.dataspec, "dataspec");
      reader.Bytes(request.key, "key");
      break;
    case Operation::SetUIProperties:
    case Operation::Status:
    case Operation::Cancel:
    case Operation::Close: break;
  }
  return Finished(reader, std::move(request), problem);
}

std::optional<Reply> DecodeReply(std::string_view payload, std::string& problem) {
  WireReader reader(payload);
  ExpectTag(reader, kReplyTag, "応答");
  Reply reply;
  // The result and problems are read even after a failed operation number; those reads fail
  // quietly and only the first problem is reported.
  reply.operation = ReadOperation(reader);
  reader.I32(reply.result, "結果");
  ReadProblems(reader, reply.problems);
  if (reply.operation == Operation::Open) {
    reader.I32(reply.readcount, "readcount");
    reader.I32(reply.downloadcount, "downloadcount");
    reader.Bytes(reply.lastfiletimestamp, "lastfiletimestamp");
  } else if (reply.operation == Operation::Read) {
    reader.Bytes(reply.buff, "buff");
    reader.I32(reply.size, "size");
    reader.Bytes(reply.filename, "filename");
  }
  return Finished(reader, std::move(reply), problem);
}

}  // namespace jvlink::bridge
