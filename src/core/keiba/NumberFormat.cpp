/*
 * Turns zero-padded numeric record fields into display text. Each formatter reads the number as a
 * 64-bit integer and gives blanks for zero. Otherwise it writes the decimal digits with
 * std::to_string and right-aligns them through PadLeft. PadLeft only adds spaces and never
 * shortens, so an oversized number widens its cell instead of losing digits.
 */
#include "keiba/NumberFormat.h"

#include <cstdint>

#include "keiba/RecordField.h"

namespace KeibaFunc {

// The formatters read fields with the 64-bit reading: vote totals (11 digits)
// and WIN5 amounts (15 digits) would saturate in 32 bits and show a wrong figure.

std::string PadLeft(std::string text, int width) {
  if (width > 0 && text.size() < static_cast<size_t>(width)) {
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  }
  return text;
}

std::string RightAlignNumber(std::string_view field) {
  const int width = static_cast<int>(field.size());
  const int64_t value = LeadingIntegerWide(field);
  if (value == 0) return std::string(field.size(), ' ');
  return PadLeft(std::to_string(value), width);
}

std::string GroupedNumber(std::string_view field, int width) {
  const int64_t value = LeadingIntegerWide(field);
  if (value == 0) return PadLeft({}, width);
  const std::string digits = std::to_string(value);
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return PadLeft(std::move(grouped), width);
}

std::string TenthsNumber(std::string_view field) {
  const int64_t value = LeadingIntegerWide(field);
  if (value == 0) return std::string(field.size(), ' ');
  // Integer division splits the tenths: 55 gives 5 and 5, written "5.5", and the one extra width
  // makes room for the point.
  std::string text = std::to_string(value / 10) + "." + std::to_string(value % 10);
  return PadLeft(std::move(text), static_cast<int>(field.size()) + 1);
}

}  // namespace KeibaFunc
