#include "sample/RaceCalendar.h"

#include <algorithm>
#include <array>

#include "sample/Random.h"

namespace sample {

namespace {

// Courses by month of the block: an eastern main course, a western main course
// and the local course that runs beside them.
struct SeasonCourses {
  const char* east;
  const char* west;
  const char* local;
};

constexpr std::array<SeasonCourses, 12> kSeason = {{
    {"06", "08", "07"},  // January
    {"05", "08", "10"},
    {"06", "09", "07"},
    {"06", "09", "03"},
    {"05", "08", "04"},
    {"05", "09", "02"},
    {"03", "07", "02"},  // July: summer courses
    {"04", "10", "01"},
    {"06", "09", "01"},
    {"05", "08", "04"},
    {"05", "08", "03"},
    {"06", "09", "07"},  // December
}};

// The Saturday of the weekend a date belongs to (Sunday goes back one day;
// weekdays go back to the Saturday before them).
Date SaturdayOf(const Date& date) {
  const int wd = Weekday(date);
  return AddDays(date, wd == 6 ? 0 : -(wd + 1));
}

// Block of four weekends within the year of its Saturday: 0..13.
int BlockOf(const Date& saturday) { return (DayOfYear(saturday) - 1) / 7 / 4; }

Date FirstSaturdayOfBlock(int year, int block) {
  Date d{year, 1, 1};
  while (Weekday(d) != 6) d = AddDays(d, 1);
  return AddDays(d, block * 28);
}

std::vector<std::string> BlockCourses(int year, int block, uint64_t seed) {
  const Date first = FirstSaturdayOfBlock(year, block);
  const SeasonCourses& s = kSeason[first.month - 1];
  Rng rng(MixSeed(seed, {Tag("block"), static_cast<uint64_t>(year), static_cast<uint64_t>(block)}));
  std::vector<std::string> codes = {s.east, s.west};
  if (!rng.Chance(0.2)) codes.push_back(s.local);  // most weekends run three courses
  return codes;
}

}  // namespace

std::vector<CourseDay> CoursesOn(const Date& date, uint64_t seed) {
  const Date saturday = SaturdayOf(date);
  const int year = saturday.year;
  const int block = BlockOf(saturday);
  const int weekInBlock = (DayOfYear(saturday) - 1) / 7 % 4;
  const int wd = Weekday(date);
  const int dayNumber = weekInBlock * 2 + (wd == 6 ? 1 : wd == 0 ? 2 : 3);
  std::vector<CourseDay> result;
  for (const std::string& code : BlockCourses(year, block, seed)) {
    int meeting = 1;
    for (int b = 0; b < block; ++b) {
      const auto earlier = BlockCourses(year, b, seed);
      if (std::find(earlier.begin(), earlier.end(), code) != earlier.end()) ++meeting;
    }
    result.push_back({code, meeting, dayNumber});
  }
  return result;
}

std::vector<RaceDay> BuildRaceDays(const Date& firstDay, int count,
                                   const std::optional<Date>& today, uint64_t seed) {
  std::vector<RaceDay> days;
  Date d = firstDay;
  while (static_cast<int>(days.size()) < count) {
    const int wd = Weekday(d);
    if (wd == 0 || wd == 6) days.push_back({d, false, CoursesOn(d, seed)});
    d = AddDays(d, 1);
  }
  if (today) {
    auto found = std::find_if(days.begin(), days.end(),
                              [&](const RaceDay& day) { return day.date == *today; });
    if (found != days.end()) {
      found->live = true;
    } else {
      days.push_back({*today, true, CoursesOn(*today, seed)});
      std::sort(days.begin(), days.end(),
                [](const RaceDay& a, const RaceDay& b) { return a.date < b.date; });
    }
  }
  return days;
}

Date FutureEntryDay(const std::vector<RaceDay>& days) {
  Date d = days.empty() ? Date{2000, 1, 1} : AddDays(days.back().date, 2);
  while (Weekday(d) != 6) d = AddDays(d, 1);
  return d;
}

char WeekdayCode(const Date& date) {
  static constexpr char kCodes[] = {'2', '4', '5', '6', '7', '8', '1'};  // Sunday first
  return kCodes[Weekday(date)];
}

}  // namespace sample
