#include "analysis/OddsBrowsingViews.h"

#include "analysis/OddsBrowsingLists.h"
#include "analysis/OddsBrowsingValues.h"
#include "race/RaceModel.h"
#include "race/RaceSlot.h"

namespace analysis {

// Nothing of the race shown before survives a load, even where this race
// gets no time-point refresh (no odds) or no quinella lists (three runners).
void OddsBrowsingViews::RaceLoadStarted(const race::RaceContext&) { page_.Clear(); }

void OddsBrowsingViews::TimePointColumns(const race::RaceContext& race) {
  WriteWinSeriesLists(page_, race.model.seriesO1Lines, race.runners(), race.model.newPayoutRate);
  WriteQuinellaSeriesTimes(page_, race.model.seriesO2Lines);
}

void OddsBrowsingViews::QuinellaPopularityLists(const race::RaceContext& race) {
  // Quinella is not sold with three runners or fewer.
  if (race.runners() <= 3) return;
  WriteQuinellaSeriesLists(page_, race.model.seriesO2Lines, race.runners(),
                           race.model.newPayoutRate);
}

// A refresh that stops early (a snapshot file gone) must not leave the values
// of the time point shown before under the new selection.
void OddsBrowsingViews::TimePointStarted(const race::RaceContext&) { page_.ClearSelectedTime(); }

void OddsBrowsingViews::BrowsingValues(const race::RaceContext& race) {
  WriteByNumber(page_.byNumber, race.slot().current, race.runners());
}

void OddsBrowsingViews::CurrentPopularityLists(const race::RaceContext& race) {
  const race::RaceModel& model = race.model;
  const bool selected =
      model.selectedTime >= 0 && model.selectedTime < static_cast<int>(model.timeList.size());
  const std::string item =
      selected ? model.timeList[static_cast<size_t>(model.selectedTime)] : std::string();
  WriteSelectedTimeLists(page_, race.slot().current, race.runners(), item);
  WritePseudoWinPage(page_.pseudo, race.slot().current, race.runners());
}

}  // namespace analysis
