#pragma once
// The record sets of a simulated race day as the service serves them: the odds
// series of each race, the real-time day files with the moment each record is
// released, and the accumulated sets.
#include <string>
#include <vector>

#include "sample/RecordWriters.h"
#include "sample/SampleDay.h"

namespace sample {

// O1 and O2 records of a race, oldest announcement first. An announcement that
// was withdrawn shows as a deleted record (data kind 0) just before the valid
// one; every record of a called-off race has data kind 9.
struct OddsSeries {
  std::vector<std::string> o1, o2;
};
OddsSeries OddsRecords(const SimulatedRace& race);

// Records with their release moments (yyyymmddhhnnss), in release order.
struct TimedRecords {
  std::vector<std::string> records;
  std::vector<std::string> moments;
};

// 0B12: the race cards early in the morning, then race details, horse results
// and payouts of each race some minutes after its post time.
TimedRecords RealtimeResults(const SampleDay& day);
// 0B13 (time type) or 0B17 (versus type): the day's predictions in the morning.
TimedRecords RealtimeMining(const SampleDay& day, bool timeType);
// 0B51: the WIN5 record after each leg; empty on a day without WIN5.
TimedRecords RealtimeWinFive(const SampleDay& day);

// Race and horse records of every race at one stage, then (for results) the
// payouts; called-off races keep their card with data kind 9.
std::vector<std::string> RaceRecords(const SampleDay& day, RaceStage stage, char dataKind,
                                     const Date& created);
std::vector<std::string> MiningRecords(const SampleDay& day, char dataKind, const Date& created,
                                       int minuteOfDay);

}  // namespace sample
