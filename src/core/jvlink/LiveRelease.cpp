/*
 * Filters stored records by the program clock for live mode. AnnouncedRecords drops odds records
 * whose announcement, placed in the race's year, is later than now's minute. ReleasedRecords drops
 * day-file records whose release line is later than now.
 */
#include "jvlink/LiveRelease.h"

#include <algorithm>
#include <cstdio>

#include "jvlink/RequestText.h"

namespace jvlink {

namespace {

// Offset 27 from zero is position 28 when counted from one, as in the layout.
constexpr size_t kAnnouncementOffset = 27;  // positions 28-35, MMDDhhmm
constexpr size_t kAnnouncementWidth = 8;

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// yyyymmddhhnn of the record's announcement, or empty when unreadable.
std::string AnnouncementMoment(std::string_view record, std::string_view raceKey) {
  // Example: a race key starting 20250105 and an announcement of 12311530 give month 12 > 1, so
  // the year becomes 2024 and the moment 202412311530.
  if (record.size() < kAnnouncementOffset + kAnnouncementWidth) return {};
  const std::string_view mmddhhnn = record.substr(kAnnouncementOffset, kAnnouncementWidth);
  if (!AllDigits(mmddhhnn) || raceKey.size() < 8 || !AllDigits(raceKey.substr(0, 6))) return {};
  int year = std::stoi(std::string(raceKey.substr(0, 4)));
  const int raceMonth = std::stoi(std::string(raceKey.substr(4, 2)));
  const int month = std::stoi(std::string(mmddhhnn.substr(0, 2)));
  if (month > raceMonth) --year;
  char yyyy[8];
  std::snprintf(yyyy, sizeof yyyy, "%04d", year);
  return yyyy + std::string(mmddhhnn);
}

}  // namespace

std::vector<std::string> AnnouncedRecords(std::vector<std::string> records,
                                          std::string_view raceKey, std::string_view now) {
  // Announcement moments carry no seconds, so now is cut to yyyymmddhhnn and a record announced in
  // the current minute is kept.
  const std::string_view nowMinute = now.substr(0, 12);
  std::erase_if(records, [&](const std::string& record) {
    const std::string moment = AnnouncementMoment(record, raceKey);
    return !moment.empty() && moment > nowMinute;
  });
  return records;
}

std::vector<std::string> ReleasedRecords(std::vector<std::string> records,
                                         const std::vector<std::string>& releaseLines,
                                         std::string_view now) {
  std::vector<std::string> released;
  for (size_t i = 0; i < records.size(); ++i) {
    // Release lines pair with records by index; a record past the end of releaseLines, or whose
    // line IsDateTimeText refuses, is kept.
    const bool later = i < releaseLines.size() && IsDateTimeText(releaseLines[i]) &&
                       std::string_view(releaseLines[i]) > now;
    if (!later) released.push_back(std::move(records[i]));
  }
  return released;
}

}  // namespace jvlink
