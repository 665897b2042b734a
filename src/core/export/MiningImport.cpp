/*
 * Fills each race slot's DM and TM records from the day's .jvDM and .jvTM files, then derives the
 * slot's mining values from those records and its horse records. Every slot is blanked first, so a
 * race without a record, or a day without the file, ends with a blank record. Matching reads each
 * slot's race record and the derivation reads its horse records, so both must already be loaded.
 */
#include "export/MiningImport.h"

#include <string>

#include "export/MiningRecords.h"
#include "race/RecordFile.h"
#include "race/RecordLayout.h"

namespace exporting {

namespace {

// Each record goes into the first slot of its race; records of races the
// day does not hold are dropped.
void ReadMiningFile(race::DayCatalogue& day, const char* extension, int lineLength,
                    std::string race::RaceSlot::*member) {
  auto records = race::ReadRecordLines(day.DayFile(extension), lineLength, race::BadLine::Drop);
  if (!records) return;
  // Only as many records as there are slots are matched; later ones are dropped.
  if (records->size() > day.slots.size()) records->resize(day.slots.size());
  for (const std::string& record : *records) {
    const std::string key = MiningKey(record);
    for (race::RaceSlot& slot : day.slots) {
      // Slots without a race are skipped. The first slot whose race record gives the same key
      // takes the record, so a later record with that key overwrites an earlier one.
      if (slot.HasRace() && MiningKey(slot.ra) == key) {
        slot.*member = record;
        break;
      }
    }
  }
}

}  // namespace

void ImportMining(race::DayCatalogue& day) {
  for (race::RaceSlot& slot : day.slots) {
    slot.dm.assign(race::layout::kDmLine, ' ');
    slot.tm.assign(race::layout::kTmLine, ' ');
  }
  ReadMiningFile(day, ".jvDM", race::layout::kDmLine, &race::RaceSlot::dm);
  ReadMiningFile(day, ".jvTM", race::layout::kTmLine, &race::RaceSlot::tm);
  for (race::RaceSlot& slot : day.slots) slot.mining = MiningOfRace(slot.dm, slot.tm, slot.se);
}

}  // namespace exporting
