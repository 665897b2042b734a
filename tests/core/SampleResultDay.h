#pragma once
// A generated race day, run and with its mining predictions, filed into a
// scratch data folder the way the acquisitions file it, and a catalogue with
// that day chosen: for tests that import what the sample service delivers.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ResultTestRecords.h"
#include "acquire/Acceptance.h"
#include "acquire/DataFolder.h"
#include "acquire/DataStore.h"
#include "race/DayCatalogue.h"
#include "sample/DayRecords.h"
#include "sample/RaceCalendar.h"
#include "sample/SampleDay.h"

namespace resulttest {

class SampleResultDay {
 public:
  explicit SampleResultDay(uint64_t seed) : rosters_(sample::BuildRosters(seed)) {
    const sample::Date date{2011, 5, 28};
    const sample::RaceDay raceDay =
        sample::BuildRaceDays(date, 1, std::nullopt, seed).front();
    day_ = sample::SimulateDay(raceDay, rosters_, false, -1, 0, seed);

    acquire::DataStore store{acquire::DataFolder(folder_.data())};
    store.SetWriteBack(true);  // one write per file, not one per record
    const std::string compact = sample::CompactDate(date);
    for (const std::string& record :
         sample::RaceRecords(day_, sample::RaceStage::Result, '7', date)) {
      const auto stored = acquire::StoreAccumulated(store, record, std::stoi(compact));
      EXPECT_NE(stored.outcome, acquire::Outcome::Refused) << stored.status.message();
    }
    for (const std::string& record : sample::MiningRecords(day_, '3', date, 9 * 60)) {
      const auto stored = acquire::StoreRealtimeMining(store, record);
      EXPECT_EQ(stored.outcome, acquire::Outcome::Stored) << stored.status.message();
    }
    const io::Status flushed = store.Flush();
    EXPECT_TRUE(flushed.ok()) << flushed.message();
    catalogue_.dayLabel = acquire::DayLabel(compact);
    catalogue_.dayRaceFile = *store.folder().DayFile(compact, ".jvRA");
  }

  const sample::SampleDay& day() const { return day_; }
  race::DayCatalogue& catalogue() { return catalogue_; }

  // The slot holding the race with this key, or null.
  const race::RaceSlot* SlotOf(const std::string& raceKey) const {
    for (const race::RaceSlot& slot : catalogue_.slots) {
      if (slot.HasRace() && slot.ra.compare(11, 16, raceKey) == 0) return &slot;
    }
    return nullptr;
  }

 private:
  sample::Rosters rosters_;  // the runners of the day point into it
  storetest::TempFolder folder_;
  sample::SampleDay day_;
  race::DayCatalogue catalogue_;
};

}  // namespace resulttest
