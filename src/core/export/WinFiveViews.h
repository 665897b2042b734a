#pragma once
// The WIN5 view as the day load and the race loader run it: marks which
// races of the day are WIN5 legs and rebuilds what the WIN5 tab and the
// status panel show.
#include "export/WinFiveDisplay.h"
#include "race/RaceViews.h"

namespace exporting {

class WinFiveViews : public race::RaceViews {
 public:
  // `catalogue` is the one the loads run on: its slots take the leg numbers.
  WinFiveViews(race::DayCatalogue& catalogue, WinFiveDisplay& display)
      : catalogue_(catalogue), display_(display) {}

  // A day load: no race is selected yet.
  void DayWinFiveLoaded(const race::DayCatalogue& catalogue) override;
  // Each race shown.
  void WinFive(const race::RaceContext& race) override;

  // After a WIN5 fetch stored a new record: reads the day's WIN5 file again
  // (a missing or damaged file gives a blank record) and rebuilds the view
  // for the race at list index `selectedRace` (-1: none).
  void ReloadFromFile(int selectedRace);

 private:
  void Run(int selectedRace);

  race::DayCatalogue& catalogue_;
  WinFiveDisplay& display_;
};

}  // namespace exporting
