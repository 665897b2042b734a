#pragma once
// Conversion between Shift-JIS (code page 932) bytes and UTF-8. Records, the
// settings file, the error log and CSV files are CP932 on disk; text shown to
// people is UTF-8 in memory. This is the one place that knows how to convert.
#include <cstddef>
#include <string>
#include <string_view>

namespace cp932 {

struct Conversion {
  std::string text;
  bool valid = true;  // false when some input could not be converted
};

// CP932 bytes to UTF-8. An invalid or truncated byte sequence becomes U+FFFD
// and the result is marked invalid; conversion carries on after it.
Conversion Decode(std::string_view bytes);

// UTF-8 to CP932 bytes. A character CP932 cannot hold, or invalid UTF-8,
// becomes "?" and the result is marked invalid.
Conversion Encode(std::string_view utf8);

// Shorthands when the caller does not need to know about bad input.
inline std::string ToUtf8(std::string_view bytes) { return Decode(bytes).text; }
inline std::string FromUtf8(std::string_view utf8) { return Encode(utf8).text; }

// Width of a UTF-8 text in bytes of its CP932 form (full-width 2, half-width 1).
size_t ByteWidth(std::string_view utf8);

// True when byte b starts a double-byte CP932 character.
inline bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Cuts CP932 bytes to at most maxBytes without splitting a double-byte character.
std::string_view CutBytes(std::string_view bytes, size_t maxBytes);

}  // namespace cp932
