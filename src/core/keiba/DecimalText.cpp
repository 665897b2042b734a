#include "keiba/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace KeibaFunc {

namespace {

std::string PadTo(std::string text, int width) {
  if (width > 0 && text.size() < static_cast<size_t>(width)) {
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  }
  return text;
}

// |value| rounded half away from zero to `decimals` places, taken from the
// shortest decimal form that reads back as the same double: integer digits,
// then "." and the fraction when decimals > 0. Works in one stack buffer,
// since tables format thousands of cells per race.
struct RoundedText {
  char text[720];
  size_t length = 0;
  size_t integerDigits = 0;
  bool zero = true;

  std::string_view View() const { return {text, length}; }
  std::string_view Integer() const { return {text, integerDigits}; }
};

// Writes the digits of a whole number of 10^-places units.
void WriteScaled(uint64_t scaled, size_t places, RoundedText& out) {
  char digits[32];
  size_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  } while (scaled > 0);
  while (n <= places) digits[n++] = '0';  // at least one integer digit
  out.length = 0;
  for (size_t i = n; i-- > places;) out.text[out.length++] = digits[i];
  out.integerDigits = out.length;
  if (places > 0) {
    out.text[out.length++] = '.';
    for (size_t i = places; i-- > 0;) out.text[out.length++] = digits[i];
  }
}

// The common case without the shortest form: when the scaled value is
// clearly away from a half, the double and its shortest decimal form round
// alike (they differ by far less than the margin).
bool RoundFast(double magnitude, int decimals, RoundedText& out) {
  static constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  if (decimals > 6) return false;
  const double scaled = magnitude * kPowers[decimals];
  if (!(scaled < 4e15)) return false;
  const double whole = std::floor(scaled);
  const double margin = scaled * 1e-12 + 1e-12;
  if (std::fabs(scaled - whole - 0.5) <= margin) return false;
  const uint64_t rounded = static_cast<uint64_t>(whole) + (scaled - whole > 0.5 ? 1 : 0);
  WriteScaled(rounded, static_cast<size_t>(decimals), out);
  out.zero = rounded == 0;
  return true;
}

void RoundInto(double magnitude, int decimals, RoundedText& out) {
  if (RoundFast(magnitude, decimals, out)) return;
  char shortest[400];
  const auto result =
      std::to_chars(shortest, shortest + sizeof shortest, magnitude, std::chars_format::fixed);
  const std::string_view all(shortest, static_cast<size_t>(result.ptr - shortest));
  const size_t point = all.find('.');
  const std::string_view integer = all.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : all.substr(point + 1);
  const size_t places = std::min<size_t>(static_cast<size_t>(decimals), 300);

  // digits[0] is room for a carry out of the integer part.
  char digits[720];
  size_t n = 0;
  digits[n++] = '0';
  for (char c : integer) digits[n++] = c;
  for (size_t i = 0; i < places; ++i) digits[n++] = i < fraction.size() ? fraction[i] : '0';
  if (fraction.size() > places && fraction[places] >= '5') {
    size_t i = n;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i > 0) ++digits[i - 1];
  }
  const size_t first = digits[0] == '0' ? 1 : 0;
  const size_t integerEnd = 1 + integer.size();
  out.length = 0;
  for (size_t i = first; i < integerEnd; ++i) out.text[out.length++] = digits[i];
  out.integerDigits = out.length;
  if (places > 0) {
    out.text[out.length++] = '.';
    for (size_t i = integerEnd; i < n; ++i) out.text[out.length++] = digits[i];
  }
  out.zero = std::all_of(digits, digits + n, [](char c) { return c == '0'; });
}

std::string Group(const std::string& digits) {
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string NonFinite(double value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*f", width, value);
  return text;
}

}  // namespace

std::string FixedText(double value, int width, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value, width);
  RoundedText r;
  RoundInto(std::fabs(value), decimals < 0 ? 0 : decimals, r);
  const bool minus = std::signbit(value) && !r.zero;
  const size_t length = r.length + (minus ? 1 : 0);
  const size_t padding =
      width > 0 && length < static_cast<size_t>(width) ? static_cast<size_t>(width) - length : 0;
  std::string text;
  text.reserve(padding + length);
  text.append(padding, ' ');
  if (minus) text += '-';
  text.append(r.View());
  return text;
}

std::string GroupedText(double value, int width) {
  if (!std::isfinite(value)) return NonFinite(value, width);
  RoundedText r;
  RoundInto(std::fabs(value), 0, r);
  std::string text = (std::signbit(value) && !r.zero) ? "-" : "";
  text += Group(std::string(r.Integer()));
  return PadTo(std::move(text), width);
}

std::string GroupedText(int64_t value, int width) {
  const uint64_t magnitude =
      value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string text = value < 0 ? "-" : "";
  text += Group(std::to_string(magnitude));
  return PadTo(std::move(text), width);
}

double RoundHalfAway(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  RoundedText r;
  RoundInto(std::fabs(value), decimals < 0 ? 0 : decimals, r);
  const std::string text(r.View());
  const double magnitude = std::strtod(text.c_str(), nullptr);
  return std::signbit(value) ? -magnitude : magnitude;
}

}  // namespace KeibaFunc
