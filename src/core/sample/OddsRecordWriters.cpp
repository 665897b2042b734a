/*
 * Writes the odds records of one announcement as fixed-width text. O1 holds win, place and bracket
 * quinella odds with their popularity and the three pool totals, and O2 holds the quinella odds
 * and their pool total. Both share a header with the snapshot's date and time, the field size and
 * the number of starters. They read an OddsBoard that must have been computed from the same
 * snapshot.
 */
#include "keiba/Combinations.h"
#include "sample/FixedRecord.h"
#include "sample/RecordWriters.h"

namespace sample {

namespace {

void PutHeader(FixedRecord& r, const SimulatedRace& race, const Snapshot& snapshot, char dataKind) {
  const Date& created = snapshot.when.date;
  r.Char(3, dataKind);
  r.Raw(4, CompactDate(created));
  r.Raw(12, race.card.Key());
  // The announcement time is written as the snapshot's month and day followed by its hour and
  // minute.
  r.Raw(28, MonthDay(created) + HourMinute(snapshot.when.minute));
  r.Number(36, 2, race.card.runners);
  r.Number(38, 2, StartersAt(snapshot));
}

}  // namespace

std::string O1Record(const SimulatedRace& race, const Snapshot& snapshot, const OddsBoard& board,
                     char dataKind) {
  FixedRecord r("O1", 962);
  PutHeader(r, race, snapshot, dataKind);
  r.Char(40, '7');
  r.Char(41, '7');
  // The bracket flag differs from the other pools only when brackets were not sold.
  r.Char(42, board.bracketSold ? '7' : '0');
  r.Char(43, board.placeCount == 3 ? '3' : '2');
  for (int h = 1; h <= board.runners; ++h) {
    const size_t i = static_cast<size_t>(h);
    // Win blocks are 8 bytes from 44 and place blocks 12 bytes from 268, so horse 2 has its win
    // odds at 54 and its place bounds at 282 and 286.
    const int win = 44 + 8 * (h - 1);
    r.Number(win, 2, h);
    PutOdds(r, win + 2, 4, board.win[i]);
    PutPopularity(r, win + 6, 2, board.win[i], board.winPopularity[i]);
    const int place = 268 + 12 * (h - 1);
    r.Number(place, 2, h);
    PutOdds(r, place + 2, 4, board.placeLow[i]);
    PutOdds(r, place + 6, 4, board.placeHigh[i]);
    PutPopularity(r, place + 10, 2, board.placeLow[i], board.placePopularity[i]);
  }
  for (int k = 1; k <= 36; ++k) {
    const size_t i = static_cast<size_t>(k);
    // kAbsent brackets are left blank, while cancelled ones are still written through PutOdds.
    if (board.bracket[i] == kAbsent) continue;
    const int at = 604 + 9 * (k - 1);
    const BracketPair pair = BracketsOfPair(k);
    r.Number(at, 1, pair.first);
    r.Number(at + 1, 1, pair.second);
    PutOdds(r, at + 2, 5, board.bracket[i]);
    PutPopularity(r, at + 7, 2, board.bracket[i], board.bracketPopularity[i]);
  }
  // The three totals of 11 digits fill bytes 928 to 960 of the 962-byte record.
  r.Number(928, 11, snapshot.winTotal);
  r.Number(939, 11, snapshot.placeTotal);
  r.Number(950, 11, snapshot.bracketTotal);
  return r.bytes();
}

std::string O2Record(const SimulatedRace& race, const Snapshot& snapshot, const OddsBoard& board,
                     char dataKind) {
  FixedRecord r("O2", 2042);
  PutHeader(r, race, snapshot, dataKind);
  r.Char(40, '7');
  for (int a = 1; a <= board.runners; ++a) {
    for (int b = a + 1; b <= board.runners; ++b) {
      const int q = KeibaFunc::QuinellaPairNumber(a, b);
      const size_t i = static_cast<size_t>(q);
      // Quinella blocks are 13 bytes, so pair 153 ends exactly at 2030, where the pool total
      // begins.
      const int at = 41 + 13 * (q - 1);
      r.Number(at, 2, a);
      r.Number(at + 2, 2, b);
      PutOdds(r, at + 4, 6, board.quinella[i]);
      PutPopularity(r, at + 10, 3, board.quinella[i], board.quinellaPopularity[i]);
    }
  }
  r.Number(2030, 11, snapshot.quinellaTotal);
  return r.bytes();
}

}  // namespace sample
