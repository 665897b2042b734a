#include "keiba/Cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace cp932 {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// One iconv handle per direction and thread, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts input; on a bad sequence appends replacement and skips skipBytes.
  Conversion Run(std::string_view input, std::string_view replacement, bool utf8Input) {
    Conversion result;
    result.text.reserve(input.size() * 3 / 2 + 4);
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[1024];
    while (inLeft > 0) {
      char* out = buffer;
      size_t outLeft = sizeof buffer;
      const size_t rc = iconv(handle_, &in, &inLeft, &out, &outLeft);
      result.text.append(buffer, static_cast<size_t>(out - buffer));
      if (rc != static_cast<size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: skip the offending character and mark the result.
      result.valid = false;
      result.text += replacement;
      const size_t skip = utf8Input ? Utf8SequenceLength(static_cast<unsigned char>(*in), inLeft) : 1;
      in += skip;
      inLeft -= skip;
      iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    }
    return result;
  }

 private:
  static size_t Utf8SequenceLength(unsigned char lead, size_t left) {
    size_t n = 1;
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    return n <= left ? n : left;
  }
  iconv_t handle_;
};

bool IsAscii(std::string_view text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

}  // namespace

Conversion Decode(std::string_view bytes) {
  if (IsAscii(bytes)) return {std::string(bytes), true};
  thread_local Converter converter("UTF-8", "CP932");
  return converter.Run(bytes, kReplacement, false);
}

Conversion Encode(std::string_view utf8) {
  if (IsAscii(utf8)) return {std::string(utf8), true};
  thread_local Converter converter("CP932", "UTF-8");
  return converter.Run(utf8, "?", true);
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
