#include "race/RaceSlot.h"

#include "keiba/RecordField.h"

namespace race {

void RaceSlot::BlankRecords() {
  ra.assign(layout::kRaLine, ' ');
  for (auto& line : se) line.assign(layout::kSeLine, ' ');
  hr.assign(layout::kHrLine, ' ');
  dm.assign(layout::kDmLine, ' ');
  tm.assign(layout::kTmLine, ' ');
  current.currentO1.assign(layout::kO1Line, ' ');
  current.currentO2.assign(layout::kO2Line, ' ');
}

void RaceSlot::ResetDerivedValues() {
  // The records stay; the day load blanks them separately.
  const std::string o1 = std::move(current.currentO1);
  const std::string o2 = std::move(current.currentO2);
  current.ResetForCatalogue();
  current.currentO1 = o1;
  current.currentO2 = o2;
  drawPending = false;
  title.clear();
  autoFetchTime.clear();
  autoFetchStamp.clear();
  runnerCount = 0;
  finishPos.fill(0);
  finalPopularity.fill(0);
  finalWinOdds.fill(0.0);
  payout.Reset();
  mining.Reset();
}

bool RaceSlot::HasRace() const {
  const std::string_view year = KeibaFunc::FieldAt(ra, layout::kYear.pos, layout::kYear.width);
  return year.find_first_not_of(' ') != std::string_view::npos && year != "0000";
}

}  // namespace race
