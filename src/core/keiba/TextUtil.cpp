#include "keiba/TextUtil.h"

#include "keiba/Cp932.h"

namespace KeibaFunc {

std::string StripFullWidthSpaces(std::string_view utf8) {
  // In UTF-8 a lead byte never equals a continuation byte, so a match of the
  // three bytes of U+3000 is always the whole character and never straddles
  // two others: a plain substring search is enough.
  constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
  std::string result;
  result.reserve(utf8.size());
  size_t from = 0;
  for (size_t at; (at = utf8.find(kIdeographicSpace, from)) != std::string_view::npos;) {
    result.append(utf8.substr(from, at - from));
    from = at + kIdeographicSpace.size();
  }
  result.append(utf8.substr(from));
  return result;
}

std::string StripFullWidthSpacesCp932(std::string_view bytes) {
  std::string result;
  result.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const bool doubleByte =
        cp932::IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size();
    const size_t length = doubleByte ? 2 : 1;
    if (!(doubleByte && bytes[i] == '\x81' && bytes[i + 1] == '\x40')) {
      result.append(bytes.substr(i, length));
    }
    i += length;
  }
  return result;
}

std::string_view TrimBlanksView(std::string_view text) {
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::string TrimBlanks(std::string_view text) { return std::string(TrimBlanksView(text)); }

bool IsAllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace KeibaFunc
