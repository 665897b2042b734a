#pragma once
// One writer per JV-Data record type. Every field the program reads is written
// at its position; fields it does not read are filled plausibly or left blank
// or zero. Each writer returns the whole record, CR LF included.
#include <string>
#include <vector>

#include "sample/CivilDate.h"
#include "sample/OddsBoard.h"
#include "sample/RaceSimulation.h"
#include "sample/WinFive.h"

namespace sample {

// How far a race has got when its race and horse records are written.
enum class RaceStage {
  EntryList,  // entries before the draw: no bracket or horse numbers
  Card,       // the draw is known, nothing run yet
  Result,     // run: positions, times, final odds
};

std::string RaRecord(const SimulatedRace& race, RaceStage stage, char dataKind,
                     const Date& created);
std::string SeRecord(const SimulatedRace& race, int horse, RaceStage stage, char dataKind,
                     const Date& created);
std::string HrRecord(const SimulatedRace& race, char dataKind, const Date& created);

std::string O1Record(const SimulatedRace& race, const Snapshot& snapshot, const OddsBoard& board,
                     char dataKind);
std::string O2Record(const SimulatedRace& race, const Snapshot& snapshot, const OddsBoard& board,
                     char dataKind);

// Mining predictions made at `minuteOfDay` of `created`.
std::string DmRecord(const SimulatedRace& race, char dataKind, const Date& created,
                     int minuteOfDay);
std::string TmRecord(const SimulatedRace& race, char dataKind, const Date& created,
                     int minuteOfDay);

// The WIN5 record after `legsRun` legs (1..5); payouts appear after the fifth.
std::string WfRecord(const WinFiveDay& day, const std::vector<SimulatedRace>& races,
                     const Date& raceDate, int legsRun, char dataKind, const Date& created);

// Prize money of a finishing position, in units of 100 yen.
int64_t PrizeFor(const RaceCard& card, int position);

}  // namespace sample
