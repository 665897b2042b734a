#pragma once
// Byte streams for the JV-Link bridge tests: input scripted in advance and
// output kept in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "jvlink/BridgeFrame.h"

namespace bridgetest {

// Hands out its bytes, at most chunk at a time. Holding whole frames, it
// fails the test when a read asks for more bytes than are left (bar the
// read that finds the end): on a live pipe that read would wait for bytes
// the other side never sends.
class ScriptedSource : public jvlink::bridge::ByteSource {
 public:
  enum class Holds { kWholeFrames, kAnything };
  explicit ScriptedSource(std::string bytes, size_t chunk = 1 << 20,
                          Holds holds = Holds::kWholeFrames)
      : bytes_(std::move(bytes)), chunk_(chunk), holds_(holds) {}

  size_t ReadSome(char* buffer, size_t capacity) override {
    const size_t left = bytes_.size() - position_;
    if (holds_ == Holds::kWholeFrames && left > 0) {
      EXPECT_LE(capacity, left) << "asked past the bytes sent";
    }
    const size_t n = std::min({capacity, chunk_, left});
    std::copy_n(bytes_.data() + position_, n, buffer);
    position_ += n;
    return n;
  }

 private:
  std::string bytes_;
  size_t chunk_;
  Holds holds_;
  size_t position_ = 0;
};

// Keeps what is written; refuses everything once told to.
class StringSink : public jvlink::bridge::ByteSink {
 public:
  bool WriteAll(std::string_view bytes) override {
    if (refuse_) return false;
    bytes_.append(bytes);
    return true;
  }
  void Refuse() { refuse_ = true; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  bool refuse_ = false;
};

inline std::string Framed(std::string_view payload) {
  StringSink sink;
  EXPECT_TRUE(jvlink::bridge::WriteFrame(sink, payload));
  return sink.bytes();
}

}  // namespace bridgetest
