#include "keiba/Cp932.h"

#include "os/Cp932Codec.h"

namespace cp932 {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

bool IsAscii(std::string_view text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

// Bytes of the bad character at the start of bytes. A lead byte and the byte
// after it are one character, as the system reads them, except that an ASCII
// byte after it stands on its own: a broken character never swallows a field
// separator or a line end.
size_t BadCharacterLength(std::string_view bytes) {
  const bool pair = bytes.size() >= 2 && IsLeadByte(static_cast<unsigned char>(bytes[0])) &&
                    static_cast<unsigned char>(bytes[1]) >= 0x80;
  return pair ? 2 : 1;
}

// Bytes of the character at the start of text (not empty) that could not be
// written: a whole character CP932 lacks or, for ill-formed UTF-8, as far as
// bytes could still have completed one. Each costs one "?" and the bytes
// after it are read afresh.
size_t UnwrittenCharacterLength(std::string_view text) {
  const auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = at(0);
  size_t continuations = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  }
  size_t length = 1;
  while (length <= continuations && length < text.size() && at(length) >= low &&
         at(length) <= high) {
    ++length;
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

}  // namespace

Conversion Decode(std::string_view bytes) {
  if (IsAscii(bytes)) return {std::string(bytes), true};
  Conversion result;
  result.text.reserve(bytes.size() * 3 / 2 + 4);
  while (!bytes.empty()) {
    bytes.remove_prefix(os::AppendUtf8FromCp932(bytes, result.text));
    if (bytes.empty()) break;
    result.valid = false;
    result.text += kReplacement;
    bytes.remove_prefix(BadCharacterLength(bytes));
  }
  return result;
}

Conversion Encode(std::string_view utf8) {
  if (IsAscii(utf8)) return {std::string(utf8), true};
  Conversion result;
  result.text.reserve(utf8.size());
  while (!utf8.empty()) {
    utf8.remove_prefix(os::AppendCp932FromUtf8(utf8, result.text));
    if (utf8.empty()) break;
    result.valid = false;
    result.text += '?';
    utf8.remove_prefix(UnwrittenCharacterLength(utf8));
  }
  return result;
}

size_t ByteWidth(std::string_view utf8) {
  if (IsAscii(utf8)) return utf8.size();
  return Encode(utf8).text.size();
}

std::string_view CutBytes(std::string_view bytes, size_t maxBytes) {
  if (bytes.size() <= maxBytes) return bytes;
  size_t i = 0;
  while (i < maxBytes) {
    const size_t step = IsLeadByte(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
    if (i + step > maxBytes) break;
    i += step;
  }
  return bytes.substr(0, i);
}

}  // namespace cp932
