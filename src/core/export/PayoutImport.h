#pragma once
// The payout import: re-reads the loaded day's race, horse and payout files
// into the race slots and rebuilds every slot's payout tables. Runs after each
// day load and after each fetch of results.
#include "race/DayCatalogue.h"

namespace exporting {

inline constexpr int kNoShownRace = -1;

// Works on the day chosen in the catalogue; missing files are skipped and the
// slots keep what they hold. Returns true when slot `shownRace` received its
// first payout record since the day was loaded, so the caller reloads the
// race on display.
bool ImportPayouts(race::DayCatalogue& day, int shownRace);

}  // namespace exporting
