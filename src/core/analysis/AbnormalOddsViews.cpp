/*
 * Routes the race loader's and time-point view's steps into the shared AbnormalOddsTables. A load
 * start empties and hides all four tables. The horse-row step writes the entry and result columns,
 * shows the tables and then fills the time differences. The time-series step fills the two ratio
 * tables, and the time-point step records the caption time and refills the two time-difference
 * tables.
 */
#include "analysis/AbnormalOddsViews.h"

#include <string>

#include "race/RaceModel.h"
#include "race/RaceSlot.h"
#include "race/TimePointView.h"

namespace analysis {

void AbnormalOddsViews::RaceLoadStarted(const race::RaceContext&) {
  tables_.Clear();
  for (Table& table : tables_.tables) table.shown = false;
}

void AbnormalOddsViews::RaceHorseRows(const race::RaceContext& race) {
  for (Table& table : tables_.tables) {
    WriteAbnormalOddsRaceCardColumns(table.grid, race.slot(), race.runners());
    table.shown = true;
  }
  // The load shows its latest time point before these rows exist, so that
  // refresh found no horse: fill the time differences of that point now.
  FillTimeDifferences(race);
}

void AbnormalOddsViews::TimeSeriesTables(const race::RaceContext& race) {
  // Without snapshots the ratio columns keep what the race-card step left in them, which is empty.
  if (race.model.o1Lines.empty()) return;
  WriteWinPlaceRatioColumns(tables_[AbnormalOddsKind::WinOverPlace].grid,
                            tables_[AbnormalOddsKind::PlaceOverWin].grid, race.model.o1Lines,
                            race.runners());
}

void AbnormalOddsViews::TimeDifferenceTables(const race::RaceContext& race) {
  tables_.selectedTime = race.model.labels.selectedTime;
  FillTimeDifferences(race);
}

void AbnormalOddsViews::FillTimeDifferences(const race::RaceContext& race) {
  const race::RaceModel& model = race.model;
  // A negative selected index, or one past the end of the time list, leaves the tables as they
  // are.
  if (model.o1Lines.empty() || model.selectedTime < 0 ||
      model.selectedTime >= static_cast<int>(model.timeList.size())) {
    return;
  }
  const std::string stamp =
      race::TimeKeyOfItem(model.timeList[static_cast<size_t>(model.selectedTime)]);
  WriteTimeDifferenceColumns(tables_[AbnormalOddsKind::WinTimeDifference].grid,
                             tables_[AbnormalOddsKind::PlaceTimeDifference].grid, model.o1Lines,
                             stamp, race.slot().current, race.runners());
}

}  // namespace analysis
