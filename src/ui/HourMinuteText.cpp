/*
 * Converts times of day between hour and minute values and the four-digit hhmm form kept in the
 * settings, as text or as an integer. Text reading trims spaces and tabs, pads short digit runs
 * with leading zeros, and uses the fallback for unusable input.
 */
#include "HourMinuteText.h"

#include <algorithm>
#include <cstdio>

namespace {

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string FourDigitTime(int hour, int minute) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", hour * 100 + minute);
  return text;
}

HourMinute SplitTime(int hhmm) { return {hhmm / 100, hhmm % 100}; }

HourMinute SplitTimeText(std::string_view text, std::string_view fallback) {
  std::string_view stored = Trimmed(text);
  // "0" stands for no time chosen yet.
  if (stored == "0" || !IsDigits(stored) || stored.size() > 4) stored = fallback;
  const std::string padded =
      std::string(4 - std::min<size_t>(4, stored.size()), '0') + std::string(stored);
  // For "930" the padded text is "0930", which gives hour 9 and minute 30; the result is read back
  // by position, not range-checked.
  return {std::stoi(padded.substr(0, 2)), std::stoi(padded.substr(2, 2))};
}
