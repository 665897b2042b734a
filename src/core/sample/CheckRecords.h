#pragma once
// Field checks of single race, horse, payout and mining records.
#include "sample/CheckSupport.h"

namespace sample::check {

// Races of other organisers (data kinds A and B), which the program drops.
bool IsForeign(std::string_view record);

void CheckRaceDetails(const Record& ra, Problems& problems);
// `ra` (may be null) gives the race's runner count.
void CheckHorseEntry(const Record& se, const Record* ra, Problems& problems);
void CheckPayoutLayout(const Record& hr, const Record* ra, Problems& problems);
void CheckMining(const Record& record, const Record* ra, Problems& problems);

// Registered runners of a race details record, 0 when unreadable.
int Runners(const Record* ra);

}  // namespace sample::check
