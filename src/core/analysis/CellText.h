#pragma once
// Fast right-aligned texts for the exact numbers tables write by the
// thousand: whole numbers ("%*d") and odds held in tenths ("%*.1f" of
// tenths / 10, which needs no rounding). Computed values go through the
// rounding formatter of keiba/DecimalText.h instead.
#include <string>

namespace analysis {

// `value` right-aligned in `width` characters, never cut.
std::string IntText(long long value, int width);

// tenths / 10 with one decimal, right-aligned in `width` characters, never
// cut: (35, 5) gives "  3.5".
std::string TenthsText(int tenths, int width);

}  // namespace analysis
