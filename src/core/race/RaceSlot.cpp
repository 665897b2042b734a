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
  current.ResetForCatalogue();
  drawPending = false;
  title.clear();
  autoFetchTime.clear();
  autoFetchStamp.clear();
  runnerCount = 0;
  finishPos.fill(0);
  finalPopularity.fill(0);
  finalWinOdds.fill(0.0);
  winFiveLeg = 0;  // a day without a WIN5 record marks no leg
  payout.Reset();
  mining.Reset();
}

bool RaceSlot::HasRace() const {
  const std::string_view year = KeibaFunc::FieldAt(ra, layout::kYear.pos, layout::kYear.width);
  return year.find_first_not_of(' ') != std::string_view::npos && year != "0000";
}

}  // namespace race
