#pragma once
// The mining import: reads the loaded day's DM and TM files into the race
// slots and derives every slot's mining values from them and from the slots'
// horse records. Runs after each day load and after each fetch of mining data.
#include "race/DayCatalogue.h"

namespace exporting {

// Works on the day chosen in the catalogue. Missing files leave blank
// records, so the slots get only what their horse records carry.
void ImportMining(race::DayCatalogue& day);

}  // namespace exporting
