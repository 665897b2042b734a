/*
 * Every entry point ends in Run, which marks the legs in the shared catalogue before it fills the
 * display, so the display always reads leg marks taken from the record that is current.
 */
#include "export/WinFiveViews.h"

#include "export/WinFiveRecord.h"
#include "race/DayCatalogue.h"
#include "race/RaceModel.h"
#include "race/RecordFile.h"
#include "race/RecordLayout.h"

namespace exporting {

void WinFiveViews::DayWinFiveLoaded(const race::DayCatalogue&) { Run(-1); }

void WinFiveViews::WinFive(const race::RaceContext& race) { Run(race.model.raceIndex); }

void WinFiveViews::ReloadFromFile(int selectedRace) {
  // Blanking first means a missing, unreadable or empty file leaves a blank record rather than the
  // previous one; only the first line the reader keeps is used.
  catalogue_.winFiveRecord.assign(race::layout::kWfLine, ' ');
  const auto lines = race::ReadRecordLines(catalogue_.DayFile(".jvWF"), race::layout::kWfLine,
                                           race::BadLine::Drop);
  if (lines && !lines->empty()) catalogue_.winFiveRecord = lines->front();
  Run(selectedRace);
}

void WinFiveViews::Run(int selectedRace) {
  winfive::MarkLegs(catalogue_);
  FillWinFiveDisplay(catalogue_, selectedRace, display_);
}

}  // namespace exporting
