#pragma once
// Live mode: on a race day that is being run, only what has been announced by
// now is served. now is the program clock's moment as yyyymmddhhnnss.
#include <string>
#include <string_view>
#include <vector>

namespace jvlink {

// The odds records (O1, O2) of the race whose announcement moment is not later
// than now. The announcement is month-day-hour-minute at positions 28-35 in the
// race's year; a month after the race's month is the year before (advance sale
// on 31 December for a race in January). A record whose announcement cannot be
// read is kept: it is not the service's place to drop data it cannot judge.
std::vector<std::string> AnnouncedRecords(std::vector<std::string> records,
                                          std::string_view raceKey, std::string_view now);

// The records of a day file whose release moment (the line of the .release
// file with the same index, yyyymmddhhnnss) is not later than now. A record
// without a readable release moment is kept.
std::vector<std::string> ReleasedRecords(std::vector<std::string> records,
                                         const std::vector<std::string>& releaseLines,
                                         std::string_view now);

}  // namespace jvlink
