/*
 * HrRecord builds the 719-byte payout record of a race. It writes the header fields and two sets
 * of refund flags, then nine payout blocks through PutBlock. Each block has a fixed number of
 * entry slots: entries are copied from the race's Payouts in order, slots with no entry are filled
 * with zeros, and entries beyond the slot count are not written.
 */
#include "keiba/Combinations.h"
#include "sample/FixedRecord.h"
#include "sample/RecordWriters.h"

namespace sample {

namespace {

// One payout block: `count` entries of `stride` bytes from `position`, each a
// combination of `numbers` numbers of `digits` digits, a 9-digit payout and
// a popularity of `popWidth` digits. Unused entries are zeros.
struct Block {
  int position, count, stride, digits, popWidth;
};

void PutBlock(FixedRecord& r, const Block& block, const std::vector<PayoutEntry>& entries,
              int numbers) {
  for (int e = 0; e < block.count; ++e) {
    // For the win block {103, 3, 13, 2, 2}, entry 1 starts at 116: horse number at 116-117, payout
    // at 118-126 and popularity at 127-128, which makes the 13-byte stride.
    const int at = block.position + block.stride * e;
    const int combWidth = block.digits * numbers;
    if (e < static_cast<int>(entries.size())) {
      const PayoutEntry& entry = entries[static_cast<size_t>(e)];
      for (int k = 0; k < numbers; ++k) {
        r.Number(at + block.digits * k, block.digits, entry.numbers[static_cast<size_t>(k)]);
      }
      r.Number(at + combWidth, 9, entry.yen);
      r.Number(at + combWidth + 9, block.popWidth, entry.popularity);
    } else {
      // An empty slot gets zeros across the whole combination, the payout and the popularity.
      r.Number(at, combWidth, 0);
      r.Number(at + combWidth, 9, 0);
      r.Number(at + combWidth + 9, block.popWidth, 0);
    }
  }
}

}  // namespace

std::string HrRecord(const SimulatedRace& race, char dataKind, const Date& created) {
  const RaceCard& card = race.card;
  FixedRecord r("HR", 719);
  r.Char(3, dataKind);
  r.Raw(4, CompactDate(created));
  r.Raw(12, card.Key());
  r.Number(28, 2, card.runners);
  r.Number(30, 2, race.finalBoard.starters);
  r.Fill(32, 9, '0');  // not established
  r.Fill(41, 9, '0');  // special payout
  bool refund = false;
  // There is one flag per horse number, set at index horse - 1, and only for scratches after sale
  // began.
  std::string refundedHorses(28, '0');
  for (const Scratch& s : race.scratches) {
    if (s.horse > 0 && !s.beforeSale) {
      refund = true;
      refundedHorses[static_cast<size_t>(s.horse - 1)] = '1';
    }
  }
  // All 9 bytes of the refund field repeat one flag character.
  r.Fill(50, 9, refund ? '1' : '0');
  r.Raw(59, refundedHorses);
  std::string refundedBrackets(8, '0');
  // Pair numbers run from 1 to 36. Only pairs made of one bracket twice, such as 3-3, set one of
  // the 8 bracket flags, and mixed pairs are skipped.
  for (int i = 1; i <= 36; ++i) {
    if (race.finalBoard.bracket[static_cast<size_t>(i)] == kCancelledAfter) {
      const BracketPair pair = BracketsOfPair(i);
      if (pair.first != pair.second) continue;
      refundedBrackets[static_cast<size_t>(pair.first - 1)] = '1';
    }
  }
  r.Fill(87, 8, '0');
  r.Raw(95, refundedBrackets);
  const Payouts& p = race.payouts;
  PutBlock(r, {103, 3, 13, 2, 2}, p.win, 1);
  PutBlock(r, {142, 5, 13, 2, 2}, p.place, 1);
  PutBlock(r, {207, 3, 13, 1, 2}, p.bracket, 2);
  PutBlock(r, {246, 3, 16, 2, 3}, p.quinella, 2);
  PutBlock(r, {294, 7, 16, 2, 3}, p.wide, 2);
  // This block gets an empty list, so all three of its slots are zeros.
  PutBlock(r, {406, 3, 16, 2, 3}, {}, 2);
  PutBlock(r, {454, 6, 16, 2, 3}, p.exacta, 2);
  PutBlock(r, {550, 3, 18, 2, 3}, p.trio, 3);
  // The trifecta stride of 19 is three 2-digit numbers, a 9-digit payout and a 4-digit popularity.
  PutBlock(r, {604, 6, 19, 2, 4}, p.trifecta, 3);
  return r.bytes();
}

}  // namespace sample
