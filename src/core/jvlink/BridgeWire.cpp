/*
 * Writes and reads the bridge's field encodings. The writer appends little-endian 32-bit values
 * and length-prefixed byte strings to a growing string. The reader consumes them from the front of
 * a view, and on its first failure records the problem and empties the view.
 */
#include "jvlink/BridgeWire.h"

namespace jvlink::bridge {

void WireWriter::U32(uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    // Example: 0x01020304 becomes the bytes 04 03 02 01.
    bytes_.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}

// -1 is sent as FF FF FF FF, and WireReader::I32 turns it back into -1.
void WireWriter::I32(int value) { U32(static_cast<uint32_t>(value)); }

void WireWriter::Bytes(std::string_view bytes) {
  U32(static_cast<uint32_t>(bytes.size()));
  bytes_.append(bytes);
}

bool WireReader::U32(uint32_t& value, const char* what) {
  if (!ok()) return false;
  if (rest_.size() < 4) {
    Fail(std::string(what) + "が途中で切れています");
    return false;
  }
  value = 0;
  // Starting from the highest of the four bytes and shifting left rebuilds the little-endian
  // value.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(rest_[i]);
  rest_.remove_prefix(4);
  return true;
}

bool WireReader::I32(int& value, const char* what) {
  uint32_t raw = 0;
  if (!U32(raw, what)) return false;
  value = static_cast<int>(raw);
  return true;
}

bool WireReader::Bytes(std::string& value, const char* what) {
  uint32_t length = 0;
  if (!U32(length, what)) return false;
  // The length is checked against the bytes left before copying, so a length that is too large
  // never reads past the payload.
  if (length > rest_.size()) {
    Fail(std::string(what) + "の長さ " + std::to_string(length) + " が残り " +
         std::to_string(rest_.size()) + " バイトを超えています");
    return false;
  }
  value.assign(rest_.substr(0, length));
  rest_.remove_prefix(length);
  return true;
}

bool WireReader::Finish() {
  if (ok() && !rest_.empty())
    Fail("末尾に余分な " + std::to_string(rest_.size()) + " バイトがあります");
  return ok();
}

void WireReader::Fail(std::string problem) {
  // Only the first problem is kept; clearing rest_ anyway makes every later read fail and Finish
  // see nothing left.
  if (ok()) problem_ = std::move(problem);
  rest_ = {};
}

}  // namespace jvlink::bridge
