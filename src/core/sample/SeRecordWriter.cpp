/*
 * Writes the 555-byte SE record for one horse as a FixedRecord filled at fixed positions. The
 * values come from the runner, the race result, the final odds board and the mining forecast. The
 * stage decides what is known. The draw is left out at EntryList. Result and mining fields are
 * written only at Result for a race not called off; otherwise they are zero or blank.
 */
#include <algorithm>
#include <cstdlib>

#include "sample/FixedRecord.h"
#include "sample/RecordWriters.h"

namespace sample {

namespace {

// "mSSt": minutes, seconds and tenths of a finishing time.
int TimeField(int tenths) { return tenths / 600 * 1000 + tenths % 600; }

// Only scratches marked beforeSale count.
bool ScratchedBeforeSale(const SimulatedRace& race, int horse) {
  for (const Scratch& s : race.scratches) {
    if (s.horse == horse && s.beforeSale) return true;
  }
  return false;
}

}  // namespace

std::string SeRecord(const SimulatedRace& race, int horse, RaceStage stage, char dataKind,
                     const Date& created) {
  const RaceCard& card = race.card;
  // `horse` is the 1-based horse number. race.runners is indexed from 0, while the result, board
  // and mining arrays are indexed by the horse number itself.
  const Runner& runner = race.runners[static_cast<size_t>(horse - 1)];
  const size_t h = static_cast<size_t>(horse);
  const bool run = stage == RaceStage::Result && !race.cancelled;
  FixedRecord r("SE", 555);
  r.Char(3, dataKind);
  r.Raw(4, CompactDate(created));
  r.Raw(12, card.Key());
  if (stage != RaceStage::EntryList) {
    r.Number(28, 1, runner.bracket);
    r.Number(29, 2, runner.number);
  }
  r.Raw(31, runner.registration);
  r.Text(41, 36, runner.name);
  r.Raw(77, "00");
  r.Char(79, runner.sex);
  r.Char(80, '1');
  r.Number(81, 2, runner.coat - '0');
  r.Number(83, 2, runner.age);
  r.Char(85, runner.trainer->region);
  r.Number(86, 5, std::atoi(runner.trainer->code.c_str()));
  r.Text(91, 8, runner.trainer->shortName);
  r.Number(99, 6, 0);
  r.Text(105, 64, "");
  r.Text(169, 60, "");
  r.Number(289, 3, runner.weightTenths);
  r.Number(292, 3, 0);
  r.Char(295, '0');
  r.Number(297, 5, std::atoi(runner.jockey->code.c_str()));
  r.Number(302, 5, 0);
  r.Text(307, 8, runner.jockey->shortName);
  r.Text(315, 8, "");
  r.Char(323, '0');
  r.Char(324, '0');
  // Before the race, only a scratch before sale gives '1'. Once the race is run, the result's code
  // replaces it. At EntryList the field is always '0'.
  char abnormality = ScratchedBeforeSale(race, horse) ? '1' : '0';
  if (run) abnormality = race.result.abnormality[h];
  r.Char(332, stage == RaceStage::EntryList ? '0' : abnormality);
  // Body weight and its change are written only for horses whose code is neither '1' nor '2'.
  const bool started = run && abnormality != '1' && abnormality != '2';
  if (started) {
    r.Number(325, 3, runner.bodyWeight);
    r.Char(328, runner.bodyChange > 0 ? '+' : runner.bodyChange < 0 ? '-' : ' ');
    r.Number(329, 3, std::abs(runner.bodyChange));
  }
  const int position = run ? race.result.position[h] : 0;
  // The number of horses sharing the position. For example, two horses tied for third give the
  // flag '1' and the count 2.
  const int sharing = position > 0 ? static_cast<int>(HorsesAt(race.result, position).size()) : 0;
  r.Number(333, 2, position);
  r.Number(335, 2, position);
  r.Char(337, sharing > 1 ? '1' : '0');
  r.Number(338, 1, sharing > 1 ? sharing : 0);
  // TimeField splits tenths into minutes and the rest. For example, 1234 tenths gives 1234 / 600 =
  // 2 and 1234 % 600 = 34, which is written as 2034.
  r.Number(339, 4, position > 0 ? TimeField(race.result.timeTenths[h]) : 0);
  for (int i = 0; i < 4; ++i) r.Number(352 + 2 * i, 2, 0);
  // Final win odds and popularity: those of the last announcement.
  const int64_t odds = run ? race.finalBoard.win[h] : 0;
  // Odds of zero or less are written as zero, and popularity is written only when the odds are
  // positive.
  r.Number(360, 4, odds > 0 ? odds : 0);
  r.Number(364, 2, odds > 0 ? race.finalBoard.winPopularity[h] : 0);
  r.Number(366, 8, PrizeFor(card, position));
  r.Number(374, 8, 0);
  r.Number(388, 3, 0);
  r.Number(391, 3, position > 0 ? race.result.lastThreeTenths[h] : 0);
  if (position > 0) {
    // The horse it is measured against: the runner-up for the winner, else the winner.
    const std::vector<int> winners = HorsesAt(race.result, 1);
    // In a dead heat for first, a winner is measured against the other winner. A sole winner is
    // measured against the first horse in second place, or against itself when there is none,
    // which gives a difference of 0. Every other finisher is measured against the winner.
    int other = winners.front() == horse && winners.size() > 1 ? winners[1] : winners.front();
    if (other == horse) {
      const std::vector<int> seconds = HorsesAt(race.result, 2);
      other = seconds.empty() ? horse : seconds.front();
    }
    const Runner& o = race.runners[static_cast<size_t>(other - 1)];
    r.Raw(394, o.registration);
    r.Text(404, 36, o.name);
    // The difference is in tenths of a second; a winner ahead of the runner-up gets '-' followed
    // by the absolute value.
    const int diff = race.result.timeTenths[h] - race.result.timeTenths[static_cast<size_t>(other)];
    r.Char(532, diff < 0 ? '-' : '+');
    r.Number(533, 3, std::abs(diff));
  }
  r.Char(536, '0');
  if (run) {
    r.Char(537, '1');
    r.Number(538, 5, MiningTimeField(race.mining.timeHundredths[h]));
    r.Number(543, 4, race.mining.errorPlus[h]);
    r.Number(547, 4, race.mining.errorMinus[h]);
    r.Number(551, 2, race.mining.timeRank[h]);
  }
  return r.bytes();
}

}  // namespace sample
