/*
 * Checks the text forms a caller hands to the stored-data service, and formats a clock reading as
 * fourteen digits. The day, moment and race-key checks share one step that tests the first eight
 * characters as a calendar day. Each check pins the length and requires all digits before that
 * step, so the eight-character slice always exists. SplitDataspec cuts a request into
 * four-character codes and accepts only codes in a set the caller supplies.
 */
#include "jvlink/RequestText.h"

#include <algorithm>
#include <cstdio>

#include "keiba/ClockText.h"
#include "keiba/RecordField.h"
#include "keiba/TextUtil.h"

namespace jvlink {

namespace {

// The first eight characters name a calendar day.
bool IsCalendarDay(std::string_view digits) {
  // Called only after the length has been checked, so substr(0, 8) never comes up short.
  return KeibaFunc::IsCompactDate(digits.substr(0, 8));
}

}  // namespace

bool IsDayText(std::string_view text) {
  return text.size() == 8 && KeibaFunc::IsAllDigits(text) && IsCalendarDay(text);
}

bool IsDateTimeText(std::string_view text) {
  if (text.size() != 14 || !KeibaFunc::IsAllDigits(text) || !IsCalendarDay(text)) return false;
  using KeibaFunc::LeadingInteger;
  // Hours run 0 to 23 and minutes and seconds 0 to 59, so a time part of 240000 fails on the hour.
  return LeadingInteger(text.substr(8, 2)) <= 23 && LeadingInteger(text.substr(10, 2)) <= 59 &&
         LeadingInteger(text.substr(12, 2)) <= 59;
}

bool IsRaceKeyText(std::string_view text) {
  // Only the leading day is tested; the other eight characters need only be digits.
  return text.size() == 16 && KeibaFunc::IsAllDigits(text) && IsCalendarDay(text);
}

std::vector<std::string> SplitDataspec(std::string_view dataspec,
                                       const std::set<std::string>& known) {
  std::vector<std::string> parts;
  // A leftover, as in a ten-character spec, rejects the whole request rather than dropping the
  // tail.
  if (dataspec.empty() || dataspec.size() % 4 != 0) return {};
  for (size_t at = 0; at < dataspec.size(); at += 4) {
    std::string part(dataspec.substr(at, 4));
    // One unknown code empties the whole result, so callers treat empty as malformed.
    if (!known.count(part)) return {};
    // The first occurrence is kept and order is preserved: AAAABBBBAAAA gives AAAA, then BBBB.
    if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
  }
  return parts;
}

std::string CompactDateTime(const app::DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

}  // namespace jvlink
