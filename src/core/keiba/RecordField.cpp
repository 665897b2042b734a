/*
 * Cuts fixed-width fields from a record by 1-based byte position and reads leading digits, the
 * 32-bit reader clamping the 64-bit one.
 */
#include "keiba/RecordField.h"

#include <limits>

#include "keiba/Cp932.h"

namespace KeibaFunc {

std::string_view FieldAt(std::string_view record, int position, int width) {
  if (position < 1 || width <= 0) return {};
  const size_t start = static_cast<size_t>(position - 1);
  // A start past the end yields empty; substr then trims a width that runs past the end.
  if (start >= record.size()) return {};
  return record.substr(start, static_cast<size_t>(width));
}

std::string TextFieldAt(std::string_view record, int position, int width) {
  return cp932::ToUtf8(FieldAt(record, position, width));
}

int64_t LeadingIntegerWide(std::string_view field) {
  size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    const int digit = field[i] - '0';
    // Tests before multiplying: value*10+digit fits only while value <= (kMax-digit)/10, so an
    // over-long digit run returns INT64_MAX instead of wrapping.
    if (value > (kMax - digit) / 10) return kMax;
    value = value * 10 + digit;
  }
  return value;
}

int32_t LeadingInteger(std::string_view field) {
  const int64_t wide = LeadingIntegerWide(field);
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(wide > kMax ? kMax : wide);
}

}  // namespace KeibaFunc
