#pragma once
// Small text clean-ups for names read from records.
#include <string>
#include <string_view>

namespace KeibaFunc {

// Removes every full-width space (U+3000) from UTF-8 text, wherever it
// stands; half-width blanks and all other characters stay.
std::string StripFullWidthSpaces(std::string_view utf8);

// The same on CP932 bytes (the full-width space is 0x81 0x40). Walks whole
// characters, so the trail byte of one double-byte character followed by the
// lead byte of the next is never taken for a space.
std::string StripFullWidthSpacesCp932(std::string_view bytes);

// Drops blanks and control characters (bytes up to 0x20) at both ends. Safe
// on UTF-8 and CP932 alike: no byte of a multi-byte character is that low.
std::string TrimBlanks(std::string_view text);
// The same as a view into the given text.
std::string_view TrimBlanksView(std::string_view text);

// True for a non-empty text of ASCII digits only.
bool IsAllDigits(std::string_view text);

}  // namespace KeibaFunc
