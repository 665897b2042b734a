#pragma once
// The main window's race browsing: the date list, the day and race
// selections, the time list and the navigation buttons, over one day
// catalogue and one race model. Window pages forward their events here.
#include <string>
#include <string_view>

#include "race/DateList.h"
#include "race/DayCatalogue.h"
#include "race/RaceModel.h"

namespace race {

class RaceBrowser {
 public:
  explicit RaceBrowser(const LoadContext& context) : context_(context) {}

  DayCatalogue& catalogue() { return catalogue_; }
  const DayCatalogue& catalogue() const { return catalogue_; }
  RaceModel& model() { return model_; }
  const RaceModel& model() const { return model_; }
  const DateList& dates() const { return dates_; }
  const std::string& selectedDay() const { return selectedDay_; }  // empty: none
  int selectedRace() const { return selectedRace_; }               // -1: none
  int pressedSeriesButton() const { return pressedButton_; }       // 0..2

  // Rebuilds the date lists; the main date selection is cleared.
  void BuildDateList();
  // Date selector change: loads the day, then the race it selects.
  void SelectDay(const std::string& label);
  // Loads the selected day again (after an acquisition stored records).
  void ReloadDay();
  // Race list click and every race change: loads race `index`.
  void SelectRace(int index);
  // Time list click: shows time point `index`.
  void SelectTime(int index);

  // One of the three series buttons (0..2) pressed.
  void PressSeriesButton(int button);
  void PreviousTime();
  void NextTime();
  void PreviousRace();
  void NextRace();
  // Up-down click at `position`.
  void UpDownClick(int position);
  // "直前ﾚｰｽ": the race of today that starts next.
  void NextRaceToStart();

 private:
  LoadContext context_;
  DayCatalogue catalogue_;
  RaceModel model_;
  DateList dates_;
  std::string selectedDay_;
  int selectedRace_ = -1;
  int pressedButton_ = 2;
};

// The race to start next: the list index whose post time ("hhmm") is later
// than `nowHhmm` by the smallest difference; -1 when none.
int NextRaceIndex(const DayCatalogue& catalogue, std::string_view nowHhmm);

}  // namespace race
