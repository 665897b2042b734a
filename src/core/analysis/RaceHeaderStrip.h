#pragma once
// The strip above the analysis pages that names the loaded race: racecourse,
// race number, four title lines, and a panel colour by the kind of track.
#include <array>
#include <string>
#include <string_view>

#include "analysis/Grid.h"

namespace analysis {

struct RaceHeaderStrip {
  std::string course;                 // two-character racecourse name
  std::string raceNumber;             // "11", no blanks
  std::array<std::string, 4> titles;  // the four title lines
  Colour panel;                       // maroon for dirt tracks 23 and 24, green otherwise
};

// The strip of an RA line for a race of `runners` horses.
RaceHeaderStrip BuildRaceHeaderStrip(std::string_view ra, int runners);

}  // namespace analysis
