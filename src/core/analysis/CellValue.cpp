/*
 * Parses a displayed cell text back into a number. It trims blanks, copies the text without commas
 * and parses with std::from_chars, rejecting partial parses and non-finite results. CellInteger
 * builds on CellNumber and turns every failure into 0.
 */
#include "analysis/CellValue.h"

#include <charconv>
#include <cmath>
#include <string>

namespace analysis {

std::optional<double> CellNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  std::string withoutCommas;
  if (text.find(',') != std::string_view::npos) {
    for (char c : text) {
      if (c != ',') withoutCommas.push_back(c);
    }
    // From here text views withoutCommas, which stays alive until the parse below: "1,234" becomes
    // "1234".
    text = withoutCommas;
  }
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  // stop != end rejects trailing text such as "5.3x". isfinite rejects a parsed "inf" or "nan".
  if (ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

int64_t CellInteger(std::string_view text) {
  const std::optional<double> value = CellNumber(text);
  // Values of 9e18 or more would overflow int64_t, so they read as 0, like an empty cell. The cast
  // truncates toward zero: 5.9 gives 5 and -5.9 gives -5.
  if (!value || std::fabs(*value) >= 9.0e18) return 0;
  return static_cast<int64_t>(*value);
}

}  // namespace analysis
