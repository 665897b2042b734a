/*
 * Turns a simulated day into record lines. The realtime functions pair each record with the
 * timestamp it appears at, in release order, while RaceRecords and MiningRecords give plain lists
 * for one stage and data kind. Race details and horse records always come together through
 * AddRaceAndHorses. The odds series replays each market snapshot as one win-odds and one pair-odds
 * record. TimedRecords keeps records and moments the same length, one moment per record.
 */
#include "sample/DayRecords.h"

#include <algorithm>

namespace sample {

namespace {

constexpr int kCardRelease = 7 * 3600 + 30 * 60;  // 07:30
constexpr int kMiningMinute = 8 * 60;             // 08:00

// Example with three snapshots, the first two in advance: k=0 gives '1', k=1 gives '2' because the
// next one is not in advance, and k=2 gives '3'. A cancelled race gets '9' for every snapshot.
char OddsKind(const SimulatedRace& race, size_t k) {
  const auto& snaps = race.market.snapshots;
  if (race.cancelled) return '9';
  if (k + 1 == snaps.size()) return '3';                                // at post time
  // k+1 is in range here, since the last snapshot returned above.
  if (snaps[k].when.advance && !snaps[k + 1].when.advance) return '2';  // last of the day before
  return '1';
}

void AddRaceAndHorses(std::vector<std::string>& out, const SimulatedRace& race, RaceStage stage,
                      char kind, const Date& created) {
  out.push_back(RaRecord(race, stage, kind, created));
  for (int h = 1; h <= race.card.runners; ++h)
    out.push_back(SeRecord(race, h, stage, kind, created));
}

}  // namespace

OddsSeries OddsRecords(const SimulatedRace& race) {
  OddsSeries series;
  const auto& snaps = race.market.snapshots;
  for (size_t k = 0; k < snaps.size(); ++k) {
    // The extra pair comes before the real one; with four snapshots and withdrawnAnnouncement 2,
    // the series holds five records of each kind. Index 0 never gets one, since there are no
    // earlier figures.
    if (static_cast<int>(k) == race.withdrawnAnnouncement && k > 0) {
      // The announcement first went out with the previous figures and was withdrawn.
      Snapshot stale = snaps[k - 1];
      stale.when = snaps[k].when;
      const OddsBoard board =
          ComputeBoard(stale, race.card.runners, race.market.bracketSold, race.rates);
      series.o1.push_back(O1Record(race, stale, board, '0'));
      series.o2.push_back(O2Record(race, stale, board, '0'));
    }
    const OddsBoard board =
        k + 1 == snaps.size()
            ? race.finalBoard
            : ComputeBoard(snaps[k], race.card.runners, race.market.bracketSold, race.rates);
    series.o1.push_back(O1Record(race, snaps[k], board, OddsKind(race, k)));
    series.o2.push_back(O2Record(race, snaps[k], board, OddsKind(race, k)));
  }
  return series;
}

TimedRecords RealtimeResults(const SampleDay& day) {
  TimedRecords out;
  const Date& date = day.day.date;
  const Date dayBefore = AddDays(date, -1);
  for (const SimulatedRace& race : day.races)
    AddRaceAndHorses(out.records, race, RaceStage::Card, '2', dayBefore);
  // Cards of every race are created the day before and all stamped 07:30 of race day.
  out.moments.assign(out.records.size(), Timestamp({date, kCardRelease}));
  // Results in the order they come out; a called-off race is announced
  // half an hour before its post time.
  struct Release {
    Moment at;
    std::vector<std::string> records;
  };
  std::vector<Release> releases;
  for (size_t i : PostTimeOrder(day.races)) {
    const SimulatedRace& race = day.races[i];
    // The release time is the post minute in seconds plus the race's delay: post minute 940 with a
    // 90 s delay gives 56490, "154130".
    Release release{{date, race.card.postMinute * 60 + race.releaseDelaySeconds}, {}};
    if (race.cancelled) {
      release.at = {date, (race.card.postMinute - 30) * 60};
      AddRaceAndHorses(release.records, race, RaceStage::Card, '9', date);
    } else {
      AddRaceAndHorses(release.records, race, RaceStage::Result, '5', date);
      release.records.push_back(HrRecord(race, '1', date));
    }
    releases.push_back(std::move(release));
  }
  // stable_sort keeps post-time order among releases at the same moment.
  std::stable_sort(releases.begin(), releases.end(),
                   [](const Release& a, const Release& b) { return a.at < b.at; });
  for (const Release& release : releases) {
    out.records.insert(out.records.end(), release.records.begin(), release.records.end());
    // resize fills only the new slots, so each appended record gets its own release's timestamp.
    out.moments.resize(out.records.size(), Timestamp(release.at));
  }
  return out;
}

TimedRecords RealtimeMining(const SampleDay& day, bool timeType) {
  TimedRecords out;
  const Date& date = day.day.date;
  for (const SimulatedRace& race : day.races) {
    out.records.push_back(timeType ? DmRecord(race, '2', date, kMiningMinute)
                                   : TmRecord(race, '2', date, kMiningMinute));
  }
  out.moments.assign(out.records.size(), Timestamp(AtMinute(date, kMiningMinute)));
  return out;
}

TimedRecords RealtimeWinFive(const SampleDay& day) {
  TimedRecords out;
  if (!day.winFive) return out;
  const Date& date = day.day.date;
  for (int leg = 1; leg <= 5; ++leg) {
    // legs holds indexes into day.races; each leg record comes 120 seconds after that race's
    // release, and the last leg has kind '2'.
    const SimulatedRace& race =
        day.races[static_cast<size_t>(day.winFive->legs[static_cast<size_t>(leg - 1)])];
    out.records.push_back(WfRecord(*day.winFive, day.races, date, leg, leg == 5 ? '2' : '1', date));
    out.moments.push_back(
        Timestamp({date, race.card.postMinute * 60 + race.releaseDelaySeconds + 120}));
  }
  return out;
}

std::vector<std::string> RaceRecords(const SampleDay& day, RaceStage stage, char dataKind,
                                     const Date& created) {
  std::vector<std::string> out;
  for (const SimulatedRace& race : day.races) {
    // A cancelled race has no result, so it is written as a card with kind '9' and gets no payout
    // record.
    if (stage == RaceStage::Result && race.cancelled) {
      AddRaceAndHorses(out, race, RaceStage::Card, '9', created);
    } else {
      AddRaceAndHorses(out, race, stage, dataKind, created);
    }
  }
  // Payout records follow all race and horse records.
  if (stage == RaceStage::Result) {
    for (const SimulatedRace& race : day.races) {
      if (!race.cancelled) out.push_back(HrRecord(race, '2', created));
    }
  }
  return out;
}

std::vector<std::string> MiningRecords(const SampleDay& day, char dataKind, const Date& created,
                                       int minuteOfDay) {
  std::vector<std::string> out;
  // All DM records come first, then all TM records, each in race order.
  for (const SimulatedRace& race : day.races)
    out.push_back(DmRecord(race, dataKind, created, minuteOfDay));
  for (const SimulatedRace& race : day.races)
    out.push_back(TmRecord(race, dataKind, created, minuteOfDay));
  return out;
}

}  // namespace sample
