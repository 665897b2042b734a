#pragma once
// Frames of the JV-Link bridge: a 4-byte little-endian payload length, then
// the payload. A reader asks its source for no more bytes than the frame
// still lacks, so it never waits for bytes the other side has not sent.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace jvlink::bridge {

// Far above the largest message (a record is a few kilobytes). A longer
// length means the stream is not a bridge stream; nothing that size is
// allocated.
inline constexpr uint32_t kMaxFrameBytes = 16u << 20;

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to capacity bytes into buffer, waiting for at least one; 0 at the end
  // of the input (or when it cannot be read).
  virtual size_t ReadSome(char* buffer, size_t capacity) = 0;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // false when the bytes could not all be written.
  virtual bool WriteAll(std::string_view bytes) = 0;
};

struct FrameRead {
  enum class Kind { kFrame, kEnd, kBroken };
  Kind kind = Kind::kEnd;
  std::string payload;  // kFrame
  std::string problem;  // kBroken: what was wrong, in words
};

// The next frame; kEnd when the input ends before a frame starts, kBroken
// when it ends inside one or the length is beyond kMaxFrameBytes.
FrameRead ReadFrame(ByteSource& source);

// Writes payload as one frame; false when it is too long or cannot be written.
bool WriteFrame(ByteSink& sink, std::string_view payload);

}  // namespace jvlink::bridge
