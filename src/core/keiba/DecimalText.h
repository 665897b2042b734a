#pragma once
// "%w.pf"-style formatting of computed numbers (odds, shares, ratios, sales)
// that rounds as a person or a spreadsheet would: half away from zero on the
// shortest decimal form of the value. 80 / 64 = 1.25 gives "1.3" with one
// decimal and 2.675 gives "2.68" with two, where C's printf, working on the
// binary value, gives "1.2" and "2.67". Every table uses these.
#include <cstdint>
#include <string>

namespace KeibaFunc {

// The value with `decimals` digits after the point, right-aligned in `width`
// characters (never cut), like "%width.decimalsf". A value that rounds to
// zero is written without a minus sign. Infinity and NaN are written as
// printf writes them.
std::string FixedText(double value, int width, int decimals);

// The value rounded to a whole number with "," between groups of three
// digits, right-aligned in `width` characters (never cut), like "%width.0n".
std::string GroupedText(double value, int width);
std::string GroupedText(int64_t value, int width);

// The value rounded half away from zero to `decimals` places on its shortest
// decimal form, as a double (for comparisons of formatted values).
double RoundHalfAway(double value, int decimals);

}  // namespace KeibaFunc
