#include "jvlink/RequestText.h"

#include <algorithm>
#include <cstdio>

namespace jvlink {

namespace {

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool IsCalendarDay(std::string_view digits) {
  const int year = Number(digits.substr(0, 4));
  const int month = Number(digits.substr(4, 2));
  const int day = Number(digits.substr(6, 2));
  return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

}  // namespace

bool IsDayText(std::string_view text) {
  return text.size() == 8 && AllDigits(text) && IsCalendarDay(text);
}

bool IsDateTimeText(std::string_view text) {
  if (text.size() != 14 || !AllDigits(text) || !IsCalendarDay(text)) return false;
  return Number(text.substr(8, 2)) <= 23 && Number(text.substr(10, 2)) <= 59 &&
         Number(text.substr(12, 2)) <= 59;
}

bool IsRaceKeyText(std::string_view text) {
  return text.size() == 16 && AllDigits(text) && IsCalendarDay(text);
}

std::vector<std::string> SplitDataspec(std::string_view dataspec,
                                       const std::set<std::string>& known) {
  std::vector<std::string> specs;
  if (dataspec.empty() || dataspec.size() % 4 != 0) return {};
  for (size_t at = 0; at < dataspec.size(); at += 4) {
    std::string spec(dataspec.substr(at, 4));
    if (!known.count(spec)) return {};
    if (std::find(specs.begin(), specs.end(), spec) == specs.end()) specs.push_back(spec);
  }
  return specs;
}

std::string CompactDateTime(const app::DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

}  // namespace jvlink
