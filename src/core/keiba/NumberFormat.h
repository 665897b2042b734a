#pragma once
// Display forms of the zero-padded numeric fields of JV-Data records. Each
// formatter reads the field like LeadingInteger (leading blanks, then digits)
// and shows a zero, blank or non-numeric field as blanks, so empty cells keep
// their width in fixed-width tables. Results are ASCII.
#include <string>
#include <string_view>

namespace KeibaFunc {

// The number right-aligned in a field as wide as the input ("0005" gives
// "   5"); never cut when the number needs more room.
std::string RightAlignNumber(std::string_view field);

// The number with "," between groups of three digits, right-aligned in
// `width` characters (never cut): ("000123456789", 15) gives "    123,456,789".
std::string GroupedNumber(std::string_view field, int width);

// A field holding tenths shown with one decimal, right-aligned in one more
// character than the field ("055" gives " 5.5"); zero gives as many blanks as
// the field is wide.
std::string TenthsNumber(std::string_view field);

// `text` preceded by blanks up to `width` characters; longer text is kept whole.
std::string PadLeft(std::string text, int width);

}  // namespace KeibaFunc
