#pragma once
// Reading the data-mining predictions of a race: the time-type DM record, the
// versus-type TM record and the mining times that horse records carry, and
// ranking the horses by them.
#include <string>
#include <string_view>

#include "export/MiningValues.h"
#include "race/CurrentTimePoint.h"

namespace exporting {

// What ties a DM or TM record to its race: year, month-day, racecourse and
// race number (12 characters; meeting and day number are left out).
std::string MiningKey(std::string_view record);

// The prediction kind of a DM or TM record: its data kind digit, 7 read as 3;
// 0 for a blank or non-digit kind.
int MiningKind(std::string_view record);

// Every value of one race from its records (blank records give no
// prediction): DM times, replaced by the horse records' mining times where
// those are set (the time kind then becomes 3), TM scores within 0..1000,
// and both ranks.
MiningValues MiningOfRace(std::string_view dm, std::string_view tm,
                          const race::PerHorse<std::string>& se);

// Ranks from the times and scores already in `values`: times ascending, equal
// times by horse number ascending; scores descending, equal scores by horse
// number descending. Horses without a time or score get rank 0.
void RankPredictions(MiningValues& values);

}  // namespace exporting
