#pragma once
// When the odds of a race are announced: on the day before for races sold in
// advance, then on race day from about 09:00 every few minutes, more often as
// post time nears, the last announcement at post time. Announcement times are
// whole minutes, at most one per minute.
#include <vector>

#include "sample/CivilDate.h"
#include "sample/RaceProgram.h"
#include "sample/Random.h"

namespace sample {

struct Announcement {
  Date date;       // day of the announcement (the day before for advance sale)
  int minute = 0;  // minute of that day
  bool advance = false;
};

constexpr int kMinAnnouncements = 30;
constexpr int kMaxAnnouncements = 300;

// `dayBeforeRaces` tells whether the day before is itself a race day (advance
// sale then runs through that day; otherwise it is an evening sale).
std::vector<Announcement> AnnouncementTimes(const RaceCard& card, bool dayBeforeRaces, Rng& rng);

}  // namespace sample
