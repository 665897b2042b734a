#pragma once
// One race of the loaded day: its stored records and the values derived from
// them. A slot that no record fills holds spaces in its record fields and
// zeros in its numbers.
#include <array>
#include <string>

#include "export/MiningValues.h"
#include "export/PayoutValues.h"
#include "race/CurrentTimePoint.h"
#include "race/RecordLayout.h"

namespace race {

struct RaceSlot {
  std::string ra;                       // RA stored line
  std::array<std::string, kHorses> se;  // SE stored lines of horse entries 1..18
  std::string hr;                       // HR stored line
  std::string dm, tm;                   // mining stored lines

  bool drawPending = false;    // some read SE slot had no horse number yet
  std::string title;           // 2011年05月29日東京02回12日11R
  std::string autoFetchTime;   // "hhmm" or empty
  std::string autoFetchStamp;  // autoFetchTime + "00" or empty
  int runnerCount = 0;         // RA registered runners
  PerHorse<int> finishPos{};
  PerHorse<int> finalPopularity{};
  PerHorse<double> finalWinOdds{};
  int winFiveLeg = 0;  // 1..5 when the race is that leg of the day's WIN5, else 0

  CurrentTimePoint current;  // the selected time point (currentO1/currentO2 inside)
  exporting::PayoutValues payout;
  exporting::MiningValues mining;

  RaceSlot() { BlankRecords(); }

  // Fills every record member with spaces of its stored length.
  void BlankRecords();
  // The derived values back to their initial state (records untouched).
  void ResetDerivedValues();

  // True when the RA year field is neither blank nor "0000": the slot holds a
  // race the race list shows.
  bool HasRace() const;
};

}  // namespace race
