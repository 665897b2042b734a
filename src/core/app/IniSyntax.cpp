/*
 * Parses one settings line in place: ParseLine trims it and sorts it into section, key or other,
 * and FindChar looks for the brackets and '=' one whole CP932 character at a time. NamesMatch and
 * Unquote step through text by the same character lengths. The views in a Line point into the text
 * passed to ParseLine, so that text must outlive the Line.
 */
#include "app/IniSyntax.h"

#include <cstddef>

#include "keiba/Cp932.h"

namespace app::ini {

namespace {

// Half-width corner brackets are single bytes in CP932.
constexpr char kOpenCorner = '\xA2';   // ｢
constexpr char kCloseCorner = '\xA3';  // ｣

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

size_t CharLength(std::string_view bytes, size_t at) {
  const bool lead = cp932::IsLeadByte(static_cast<unsigned char>(bytes[at]));
  // A lead byte that is the last byte of the text counts as a single byte, so no walk ever steps
  // past the end.
  return lead && at + 1 < bytes.size() ? 2 : 1;
}

// Position of the single-byte character c, skipping the second bytes of
// double-byte characters; npos when absent.
size_t FindChar(std::string_view bytes, char c) {
  for (size_t at = 0; at < bytes.size(); at += CharLength(bytes, at)) {
    if (bytes[at] == c) return at;
  }
  return std::string_view::npos;
}

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

Line ParseLine(std::string_view raw) {
  const std::string_view text = TrimBlanks(raw);
  Line line;
  // An empty or ';' line keeps Kind::Other with an empty name and value.
  if (text.empty() || text.front() == ';') return line;
  if (text.front() == '[') {
    const size_t close = FindChar(text, ']');
    // "[abc" with no closing bracket stays Other; text after the first ']' is ignored, so "[a] x"
    // names the section "a".
    if (close == std::string_view::npos) return line;
    line.kind = Line::Kind::Section;
    line.name = TrimBlanks(text.substr(1, close - 1));
    return line;
  }
  const size_t equals = FindChar(text, '=');
  // The split is at the first '=', so "a=b=c" gives the key "a" and the value "b=c"; "=x" has an
  // empty name and stays Other.
  if (equals == std::string_view::npos) return line;
  const std::string_view name = TrimBlanks(text.substr(0, equals));
  if (name.empty()) return line;
  line.kind = Line::Kind::Key;
  line.name = name;
  line.value = TrimBlanks(text.substr(equals + 1));
  return line;
}

bool NamesMatch(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The lengths were checked above, so both sides are walked by a's character lengths; a
  // double-byte character must match byte for byte.
  for (size_t at = 0; at < a.size();) {
    const size_t length = CharLength(a, at);
    if (length == 2) {
      if (a.substr(at, 2) != b.substr(at, 2)) return false;
    } else if (FoldAscii(a[at]) != FoldAscii(b[at])) {
      return false;
    }
    at += length;
  }
  return true;
}

std::string_view Unquote(std::string_view value) {
  size_t count = 0;
  size_t lastStart = 0;
  for (size_t at = 0; at < value.size(); at += CharLength(value, at)) {
    lastStart = at;
    ++count;
  }
  if (count < 2) return value;
  // The closing quote must be a whole single-byte character, not the second byte of a double-byte
  // character that happens to look like one.
  const bool lastIsSingle = lastStart == value.size() - 1;
  const char first = value.front();
  const char last = value.back();
  const bool quoted =
      (first == '"' && last == '"') || (first == kOpenCorner && last == kCloseCorner);
  if (!quoted || !lastIsSingle) return value;
  // Two characters that form the pair alone give the empty text; "\"ab\"" gives "ab".
  return count == 2 ? std::string_view() : value.substr(1, value.size() - 2);
}

}  // namespace app::ini
