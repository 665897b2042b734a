/*
 * Builds the fixed-width "RA" race record of 1272 bytes from a simulated race. Card fields are
 * written at every stage, head counts once the entry list is past, and weather, going, laps and
 * sectionals only when the race has been run and not cancelled. PrizeFor derives place prizes from
 * the first prize, and Laps splits the winner's time into 200 m sections so that the lap and
 * sectional fields add up. Several fields are always written as zeros or blank text.
 */
#include <algorithm>

#include "sample/FixedRecord.h"
#include "sample/RecordWriters.h"

namespace sample {

namespace {

// Laps of 200 m (the first one shorter when the distance is not a multiple),
// summing to the winner's time.
std::vector<int> Laps(const RaceCard& card, int winnerTenths) {
  // The record holds 25 lap fields, hence the cap. The count is the distance in 200 m sections
  // rounded up: 1700 m gives 9 laps, the first of 100 m.
  const int count = std::min(25, (card.distance + 199) / 200);
  std::vector<int> laps(static_cast<size_t>(count), 0);
  const int firstLength = card.distance - (count - 1) * 200;
  int sum = 0;
  for (int i = 0; i < count; ++i) {
    const int length = i == 0 ? firstLength : 200;
    // The first lap is weighted 5% slow and the last three 3% fast. With truncation, the laps no
    // longer sum to the winner's time.
    const double pace = i == 0 ? 1.05 : (i >= count - 3 ? 0.97 : 1.0);
    laps[static_cast<size_t>(i)] = static_cast<int>(winnerTenths * pace * length / card.distance);
    sum += laps[static_cast<size_t>(i)];
  }
  // The last lap takes the difference. Example: 1200 m in 700 tenths gives 122, 116, 116, 113,
  // 113, 113, summing to 693, so the last lap becomes 120.
  laps.back() += winnerTenths - sum;
  return laps;
}

}  // namespace

// Positions 1 to 5 get 100, 40, 25, 15 and 10 percent of the first prize, in the same 100-yen
// units, truncated. Any other position gets 0.
int64_t PrizeFor(const RaceCard& card, int position) {
  static constexpr int kPercent[] = {100, 40, 25, 15, 10};
  if (position < 1 || position > 5) return 0;
  return card.firstPrize * kPercent[position - 1] / 100;
}

std::string RaRecord(const SimulatedRace& race, RaceStage stage, char dataKind,
                     const Date& created) {
  const RaceCard& card = race.card;
  FixedRecord r("RA", 1272);
  r.Char(3, dataKind);
  r.Raw(4, CompactDate(created));
  r.Raw(12, card.Key());
  r.Char(28, card.weekdayCode);
  // Zero for ordinary races. Otherwise it is derived from race and day number: race 11 on day 3
  // gives 100 + 77 + 3 = 180.
  r.Number(29, 4, card.grade == ' ' ? 0 : 100 + card.raceNumber * 7 + card.day);
  r.Text(33, 60, card.name);
  r.Text(93, 60, "");
  r.Text(153, 60, "");
  r.Text(573, 20, card.name);
  r.Text(593, 12, card.name);
  r.Text(605, 6, card.name);
  r.Char(611, card.grade == ' ' ? '0' : '1');
  r.Number(612, 3, card.edition);
  r.Char(615, card.grade);
  r.Char(616, card.grade);
  r.Raw(617, card.typeCode);
  r.Raw(619, card.symbolCode);
  r.Char(622, card.weightRule);
  // Conditions of the age groups the race admits.
  const std::string& cond = card.conditionCode;
  // The type code decides which age-group condition fields carry the card's condition and which
  // get "000". For "13", every field from 626 on carries it.
  const bool two = card.typeCode == "11";
  const bool threeOnly = card.typeCode == "12";
  const bool fromThree = card.typeCode == "13" || card.typeCode == "18";
  r.Raw(623, two ? cond : "000");
  r.Raw(626, threeOnly || fromThree ? cond : "000");
  r.Raw(629, two || threeOnly ? "000" : cond);
  r.Raw(632, two || threeOnly ? "000" : cond);
  r.Raw(635, cond);
  r.Text(638, 60, "");
  r.Number(698, 4, card.distance);
  r.Number(702, 4, 0);
  r.Raw(706, card.trackCode);
  r.Raw(708, "00");
  for (int i = 0; i < 7; ++i) r.Number(714 + 8 * i, 8, PrizeFor(card, i + 1));
  for (int i = 0; i < 5; ++i) r.Number(770 + 8 * i, 8, 0);
  for (int i = 0; i < 5; ++i) r.Number(810 + 8 * i, 8, 0);
  for (int i = 0; i < 3; ++i) r.Number(850 + 8 * i, 8, 0);
  r.Raw(874, HourMinute(card.postMinute));
  r.Raw(878, "0000");
  r.Number(882, 2, card.runners);
  int starters = 0, finishers = 0;
  // At the entry-list stage both head counts stay 0. Later, starters counts horses not scratched
  // before sale.
  if (stage != RaceStage::EntryList) {
    for (int h = 1; h <= card.runners; ++h) {
      bool scratchedBefore = false;
      for (const Scratch& s : race.scratches) scratchedBefore |= s.horse == h && s.beforeSale;
      starters += scratchedBefore ? 0 : 1;
    }
  }
  // Once the race is run, the final board's starter count replaces the one above. Finishers are
  // horses with a positive position, so non-finishers and scratched horses are left out.
  const bool run = stage == RaceStage::Result && !race.cancelled;
  if (run) {
    starters = race.finalBoard.starters;
    for (size_t h = 1; h < race.result.position.size(); ++h)
      finishers += race.result.position[h] > 0;
  }
  r.Number(884, 2, starters);
  r.Number(886, 2, finishers);
  r.Char(888, run ? card.weather : '0');
  r.Char(889, run ? card.turfGoing : '0');
  r.Char(890, run ? card.dirtGoing : '0');
  // The lowest-numbered winner supplies the time. A horse tied for first shares the same time
  // anyway.
  const int winner = run ? HorsesAt(race.result, 1).front() : 0;
  const int winnerTenths = run ? race.result.timeTenths[static_cast<size_t>(winner)] : 0;
  // Jumps races carry no laps, so their lap and sectional fields stay zero.
  const std::vector<int> laps =
      run && card.surface != Surface::Jump ? Laps(card, winnerTenths) : std::vector<int>{};
  for (int i = 0; i < 25; ++i) {
    r.Number(891 + 3 * i, 3, i < static_cast<int>(laps.size()) ? laps[static_cast<size_t>(i)] : 0);
  }
  r.Number(966, 4, 0);
  int first3 = 0, last3 = 0;
  if (laps.size() >= 3) {
    for (int i = 0; i < 3; ++i) {
      first3 += laps[static_cast<size_t>(i)];
      last3 += laps[laps.size() - 1 - static_cast<size_t>(i)];
    }
  }
  r.Number(970, 3, first3);
  // Four-lap sums add the fourth lap from either end, and are zero when there are fewer than four
  // laps.
  r.Number(973, 3, laps.size() >= 4 ? first3 + laps[3] : 0);
  r.Number(976, 3, last3);
  r.Number(979, 3, laps.size() >= 4 ? last3 + laps[laps.size() - 4] : 0);
  r.Char(1270, '0');
  return r.bytes();
}

}  // namespace sample
