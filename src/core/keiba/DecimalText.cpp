#include "keiba/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace KeibaFunc {

namespace {

std::string PadTo(std::string text, int width) {
  if (width > 0 && text.size() < static_cast<size_t>(width)) {
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  }
  return text;
}

// Integer and fraction digits of |value| rounded half away from zero to
// `decimals` places, taken from the shortest decimal form that reads back as
// the same double.
struct RoundedDigits {
  std::string integer;   // at least "0"
  std::string fraction;  // exactly `decimals` digits
  bool zero = true;
};

RoundedDigits RoundDigits(double magnitude, int decimals) {
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
  const std::string shortest(buffer, result.ptr);
  const size_t point = shortest.find('.');
  std::string integer = shortest.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : shortest.substr(point + 1);

  bool roundUp = false;
  if (fraction.size() > static_cast<size_t>(decimals)) {
    roundUp = fraction[static_cast<size_t>(decimals)] >= '5';
    fraction.resize(static_cast<size_t>(decimals));
  } else {
    fraction.append(static_cast<size_t>(decimals) - fraction.size(), '0');
  }
  if (roundUp) {
    // Carry through the fraction, then the integer digits.
    std::string digits = integer + fraction;
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++digits[static_cast<size_t>(i)];
    } else {
      digits.insert(0, 1, '1');
    }
    integer = digits.substr(0, digits.size() - fraction.size());
    fraction = digits.substr(digits.size() - fraction.size());
  }
  RoundedDigits out;
  out.integer = integer.empty() ? "0" : integer;
  out.fraction = fraction;
  out.zero = out.integer.find_first_not_of('0') == std::string::npos &&
             out.fraction.find_first_not_of('0') == std::string::npos;
  return out;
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
  if (decimals < 0) decimals = 0;
  const RoundedDigits d = RoundDigits(std::fabs(value), decimals);
  std::string text = (std::signbit(value) && !d.zero) ? "-" : "";
  text += d.integer;
  if (decimals > 0) text += "." + d.fraction;
  return PadTo(std::move(text), width);
}

std::string GroupedText(double value, int width) {
  if (!std::isfinite(value)) return NonFinite(value, width);
  const RoundedDigits d = RoundDigits(std::fabs(value), 0);
  std::string text = (std::signbit(value) && !d.zero) ? "-" : "";
  text += Group(d.integer);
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
  const RoundedDigits d = RoundDigits(std::fabs(value), decimals < 0 ? 0 : decimals);
  const std::string text = d.integer + "." + d.fraction;
  const double magnitude = std::strtod(text.c_str(), nullptr);
  return std::signbit(value) ? -magnitude : magnitude;
}

}  // namespace KeibaFunc
