#include "os/Cp932Codec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace os {

namespace {

// One iconv handle per direction and thread, opened on first use.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Iconv() { iconv_close(handle_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // Converts up to the end of input or the first character that does not
  // convert; returns the bytes used.
  size_t Convert(std::string_view input, std::string& output) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[1024];
    while (inLeft > 0) {
      char* out = buffer;
      size_t outLeft = sizeof buffer;
      const size_t rc = iconv(handle_, &in, &inLeft, &out, &outLeft);
      output.append(buffer, static_cast<size_t>(out - buffer));
      if (rc == static_cast<size_t>(-1) && errno != E2BIG) break;
    }
    return input.size() - inLeft;
  }

 private:
  iconv_t handle_;
};

// Codes Windows has and glibc's CP932 lacks. Windows writes the single bytes
// 0xA0 and 0xFD-0xFF for these private-use characters but rejects them as input.
struct WindowsOnlyCode {
  std::string_view utf8;
  char cp932;
};
constexpr WindowsOnlyCode kWindowsOnlyCodes[] = {
    {"\xC2\x80", '\x80'},      // U+0080, read and written
    {"\xEF\xA3\xB0", '\xA0'},  // U+F8F0
    {"\xEF\xA3\xB1", '\xFD'},  // U+F8F1
    {"\xEF\xA3\xB2", '\xFE'},  // U+F8F2
    {"\xEF\xA3\xB3", '\xFF'},  // U+F8F3
};

const WindowsOnlyCode* WindowsOnlyCodeAt(std::string_view utf8) {
  for (const auto& code : kWindowsOnlyCodes) {
    if (utf8.starts_with(code.utf8)) return &code;
  }
  return nullptr;
}

// glibc also encodes ¢ £ ¥ ¬ — ‖ ‾ − 〜 through JIS X 0208 compatibility
// mappings; Windows' table has only the full-width forms, so these are
// characters CP932 lacks. utf8 is text iconv accepted, so it can be walked a
// character at a time.
size_t FindCharacterWindowsLacks(std::string_view utf8) {
  const auto at = [&](size_t i) {
    return i < utf8.size() ? static_cast<unsigned char>(utf8[i]) : 0u;
  };
  for (size_t i = 0; i < utf8.size();) {
    const unsigned lead = at(i);
    if (lead < 0xC2) {
      ++i;
    } else if (lead == 0xC2) {  // U+00A2 ¢, U+00A3 £, U+00A5 ¥, U+00AC ¬
      const unsigned second = at(i + 1);
      if (second == 0xA2 || second == 0xA3 || second == 0xA5 || second == 0xAC) return i;
      i += 2;
    } else if (lead == 0xE2) {  // U+2014 —, U+2016 ‖, U+203E ‾, U+2212 −
      const unsigned second = at(i + 1);
      const unsigned third = at(i + 2);
      if (second == 0x80 && (third == 0x94 || third == 0x96 || third == 0xBE)) return i;
      if (second == 0x88 && third == 0x92) return i;
      i += 3;
    } else if (lead == 0xE3) {  // U+301C 〜
      if (at(i + 1) == 0x80 && at(i + 2) == 0x9C) return i;
      i += 3;
    } else {
      i += lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
  }
  return utf8.size();
}

// glibc encodes from UTF-8 in two steps, and the first runs thousands of
// characters ahead of the second; a stop in the second would cost that much
// each time. Pieces that grow while they convert keep a stop as cheap as the
// text before it.
constexpr size_t kFirstPiece = 64;
constexpr size_t kLargestPiece = 64 * 1024;

size_t Utf8PieceEnd(std::string_view utf8, size_t start, size_t size) {
  size_t end = std::min(start + size, utf8.size());
  while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
  return end;
}

// Converts up to the first character Windows' table lacks; looks for those
// only in what iconv converted, so that each call costs what it uses.
size_t AppendCp932FromPiece(std::string_view utf8, std::string& cp932) {
  thread_local Iconv encoder("CP932", "UTF-8");
  size_t used = 0;
  while (used < utf8.size()) {
    const size_t before = cp932.size();
    const std::string_view rest = utf8.substr(used);
    const std::string_view converted = rest.substr(0, encoder.Convert(rest, cp932));
    const size_t lacking = FindCharacterWindowsLacks(converted);
    if (lacking < converted.size()) {
      cp932.resize(before);
      encoder.Convert(converted.substr(0, lacking), cp932);
      return used + lacking;
    }
    used += converted.size();
    if (used == utf8.size()) break;
    const WindowsOnlyCode* code = WindowsOnlyCodeAt(utf8.substr(used));
    if (code == nullptr) break;
    cp932 += code->cp932;
    used += code->utf8.size();
  }
  return used;
}

}  // namespace

size_t AppendUtf8FromCp932(std::string_view cp932, std::string& utf8) {
  thread_local Iconv decoder("UTF-8", "CP932");
  size_t used = 0;
  for (;;) {
    used += decoder.Convert(cp932.substr(used), utf8);
    // Windows reads 0x80 as U+0080; glibc has no mapping for it.
    if (used == cp932.size() || cp932[used] != '\x80') return used;
    utf8 += "\xC2\x80";
    ++used;
  }
}

size_t AppendCp932FromUtf8(std::string_view utf8, std::string& cp932) {
  size_t used = 0;
  size_t pieceSize = kFirstPiece;
  while (used < utf8.size()) {
    const std::string_view piece = utf8.substr(used, Utf8PieceEnd(utf8, used, pieceSize) - used);
    const size_t converted = AppendCp932FromPiece(piece, cp932);
    used += converted;
    if (converted < piece.size()) break;
    pieceSize = std::min(pieceSize * 2, kLargestPiece);
  }
  return used;
}

}  // namespace os
