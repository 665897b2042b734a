/*
 * Builds the schedule day from the catalogue: one slot per race, the first race's post time, and
 * whether any RA or SE record of the day is still pre-draw.
 */
#include "acquire/LoadedDaySchedule.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "keiba/RecordField.h"
#include "race/DayCatalogue.h"

namespace acquire {

ScheduleDay LoadedDaySchedule(const race::DayCatalogue& catalogue, int leadMinutes) {
  ScheduleDay day;
  day.dateText = catalogue.dayLabel;
  // Only indexes present in both lists are used, so a race list longer than the slots never reads
  // past them.
  const size_t races = std::min(catalogue.raceList.size(), catalogue.slots.size());
  std::vector<std::string_view> records;
  for (size_t i = 0; i < races; ++i) {
    const race::RaceSlot& slot = catalogue.slots[i];
    day.slots.push_back(ScheduleSlotOf(slot.ra, leadMinutes));
    records.push_back(slot.ra);
    for (const std::string& se : slot.se) records.push_back(se);
  }
  if (races > 0) day.firstPostTime = std::string(KeibaFunc::FieldAt(catalogue.slots[0].ra, 874, 4));
  day.preDrawEntries = HasPreDrawRecord(records);
  return day;
}

}  // namespace acquire
