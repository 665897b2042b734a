/*
 * Reads and writes length-prefixed frames over abstract byte sources and sinks. ReadFrame gathers
 * the 4-byte header, decodes it with WireReader and checks it against kMaxFrameBytes before
 * reading the payload. WriteFrame puts the header and payload in one buffer and hands it to the
 * sink once.
 */
#include "jvlink/BridgeFrame.h"

#include <algorithm>

#include "jvlink/BridgeWire.h"

namespace jvlink::bridge {

namespace {

constexpr size_t kHeaderBytes = 4;
constexpr size_t kReadChunk = 64 * 1024;

// Reads until into holds count bytes or the input ends; the size reached.
size_t ReadUpTo(ByteSource& source, std::string& into, size_t count) {
  char chunk[kReadChunk];
  while (into.size() < count) {
    // Each request is capped at the bytes still missing, so ReadSome is never asked for bytes past
    // the frame.
    const size_t n = source.ReadSome(chunk, std::min(count - into.size(), sizeof chunk));
    if (n == 0) break;
    into.append(chunk, n);
  }
  return into.size();
}

FrameRead Broken(std::string problem) {
  FrameRead read;
  read.kind = FrameRead::Kind::kBroken;
  read.problem = std::move(problem);
  return read;
}

}  // namespace

FrameRead ReadFrame(ByteSource& source) {
  std::string header;
  const size_t got = ReadUpTo(source, header, kHeaderBytes);
  // No bytes at all is a clean end: a default FrameRead is kEnd.
  if (got == 0) return {};
  if (got < kHeaderBytes) return Broken("長さの途中で終わりました");
  WireReader reader(header);
  uint32_t length = 0;
  reader.U32(length, "長さ");
  // The length is rejected before any payload is read.
  if (length > kMaxFrameBytes) {
    return Broken("長さ " + std::to_string(length) + " バイトは大きすぎます");
  }
  FrameRead read;
  read.kind = FrameRead::Kind::kFrame;
  // A zero length gives a kFrame with an empty payload, read without touching the source.
  if (ReadUpTo(source, read.payload, length) < length) {
    return Broken(std::to_string(length) + " バイトのうち " + std::to_string(read.payload.size()) +
                  " バイトで終わりました");
  }
  return read;
}

bool WriteFrame(ByteSink& sink, std::string_view payload) {
  // Rejected before the length is cut to 32 bits.
  if (payload.size() > kMaxFrameBytes) return false;
  WireWriter header;
  header.U32(static_cast<uint32_t>(payload.size()));
  std::string frame = header.bytes();
  frame.append(payload);
  return sink.WriteAll(frame);
}

}  // namespace jvlink::bridge
