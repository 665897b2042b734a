#pragma once
// Line-level reading of the settings file. Works on CP932 bytes so that lines
// the program does not understand survive a rewrite unchanged, and so that a
// double-byte character whose second byte looks like '[' or ']' is never
// mistaken for one.
#include <string>
#include <string_view>

namespace app::ini {

struct Line {
  enum class Kind { Other, Section, Key };  // Other: blank, comment or garbage
  Kind kind = Kind::Other;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key value, trimmed
};

Line ParseLine(std::string_view line);

// Equal apart from ASCII case, comparing whole CP932 characters.
bool NamesMatch(std::string_view a, std::string_view b);

// Removes one enclosing pair of "" or ｢｣; the pair alone gives empty text.
std::string_view Unquote(std::string_view value);

// Spaces and tabs at both ends removed.
std::string_view TrimBlanks(std::string_view text);

}  // namespace app::ini
