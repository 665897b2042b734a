#pragma once
// Field access on JV-Data records: 1-based byte positions and widths on the
// CP932 bytes of a record, and the reading of numbers from fixed-width fields.
#include <cstdint>
#include <string>
#include <string_view>

namespace KeibaFunc {

// The bytes of the field at 1-based position and width; shorter (or empty)
// when the record ends before the field does.
std::string_view FieldAt(std::string_view record, int position, int width);

// A text field converted to UTF-8 for display.
std::string TextFieldAt(std::string_view record, int position, int width);

// Skips leading blanks and reads the decimal digits that follow, up to the
// first non-digit; no digits read as 0. Values beyond the 32-bit range
// saturate at INT32_MAX.
int32_t LeadingInteger(std::string_view field);

// The same for the 15-digit amount fields of the WIN5 record.
int64_t LeadingIntegerWide(std::string_view field);

}  // namespace KeibaFunc
