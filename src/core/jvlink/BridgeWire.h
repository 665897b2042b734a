#pragma once
// The field encodings of the JV-Link bridge messages: 32-bit little-endian
// integers, and byte strings as a 32-bit length followed by the bytes.
#include <cstdint>
#include <string>
#include <string_view>

namespace jvlink::bridge {

class WireWriter {
 public:
  void U32(uint32_t value);
  void I32(int value);
  void Bytes(std::string_view bytes);
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Reads fields from a payload in order. The first field that does not fit
// stops the reader: every later read fails too and problem() says what went
// wrong, so a decoder can read all its fields and check once.
class WireReader {
 public:
  explicit WireReader(std::string_view payload) : rest_(payload) {}

  bool U32(uint32_t& value, const char* what);
  bool I32(int& value, const char* what);
  bool Bytes(std::string& value, const char* what);
  // True when every byte was read; a payload with bytes left over is malformed.
  bool Finish();

  bool ok() const { return problem_.empty(); }
  size_t left() const { return rest_.size(); }
  const std::string& problem() const { return problem_; }
  void Fail(std::string problem);

 private:
  std::string_view rest_;
  std::string problem_;
};

}  // namespace jvlink::bridge
