/*
 * Formats whole numbers and tenths as right-aligned strings. The digits are written with
 * std::to_chars into a stack buffer, then PadLeft adds leading blanks. Negative tenths are handed
 * to KeibaFunc::FixedText instead.
 */
#include "analysis/CellText.h"

#include <charconv>

#include "keiba/DecimalText.h"

namespace analysis {
namespace {

// Adds width − length blanks in front only when the digits are shorter than width. Longer text is
// kept whole, so the result has max(length, width) characters.
std::string PadLeft(const char* first, const char* last, int width) {
  const int length = static_cast<int>(last - first);
  std::string text;
  text.reserve(static_cast<size_t>(length < width ? width : length));
  if (length < width) text.append(static_cast<size_t>(width - length), ' ');
  text.append(first, last);
  return text;
}

}  // namespace

std::string IntText(long long value, int width) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return PadLeft(digits, result.ptr, width);
}

std::string TenthsText(int tenths, int width) {
  // The digit path cannot handle negatives: -5 / 10 is 0 and -5 % 10 is -5, so it would write
  // neither the sign nor a digit.
  if (tenths < 0) return KeibaFunc::FixedText(tenths / 10.0, width, 1);
  char digits[24];
  // The end is two bytes short so '.' and the tenths digit always fit after the integer part: 35
  // writes "3", then ".5".
  auto result = std::to_chars(digits, digits + sizeof digits - 2, tenths / 10);
  *result.ptr++ = '.';
  *result.ptr++ = static_cast<char>('0' + tenths % 10);
  return PadLeft(digits, result.ptr, width);
}

}  // namespace analysis
