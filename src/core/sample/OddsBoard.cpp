/*
 * Turns the cumulative votes of one snapshot into the odds board of that announcement.
 * ComputeBoard fills win and place odds per horse, then bracket quinella and quinella odds per
 * combination, and ranks popularity after each. Slots with no horse or combination keep kAbsent,
 * and scratched entries get a cancellation mark instead of odds. Starters and the place count come
 * from the snapshot itself.
 */
#include "sample/OddsBoard.h"

#include "keiba/Combinations.h"

namespace sample {

namespace {

int64_t CancelMark(EntryState state) {
  return state == EntryState::ScratchedBeforeSale ? kCancelledBefore : kCancelledAfter;
}

}  // namespace

OddsBoard ComputeBoard(const Snapshot& snapshot, int runners, bool bracketSold,
                       const ReturnRates& rates) {
  const size_t hn = static_cast<size_t>(runners) + 1;
  OddsBoard board;
  board.runners = runners;
  board.starters = StartersAt(snapshot);
  // With 7 or fewer starters only 2 places pay; the place odds, the O1 flag and the place payouts
  // all follow this value.
  board.placeCount = board.starters >= 8 ? 3 : 2;
  board.bracketSold = bracketSold;
  board.win.assign(hn, kAbsent);
  board.placeLow.assign(hn, kAbsent);
  board.placeHigh.assign(hn, kAbsent);
  for (size_t h = 1; h < hn; ++h) {
    const EntryState state = snapshot.horse[h];
    if (state != EntryState::Running) {
      board.win[h] = board.placeLow[h] = board.placeHigh[h] = CancelMark(state);
      continue;
    }
    board.win[h] = OddsTenths(snapshot.winTotal, snapshot.win[h], rates.win, kMaxWinTenths);
    std::vector<int64_t> others;
    for (size_t o = 1; o < hn; ++o) {
      // Only other horses still running count, since the votes of scratched horses are refunded
      // and cannot take a place.
      if (o != h && snapshot.horse[o] == EntryState::Running) others.push_back(snapshot.place[o]);
    }
    const PlaceBounds bounds = PlaceOddsTenths(snapshot.placeTotal, snapshot.place[h], others,
                                               board.placeCount, rates.win);
    board.placeLow[h] = bounds.low;
    board.placeHigh[h] = bounds.high;
  }
  board.winPopularity = PopularityRanks(board.win, snapshot.win);
  board.placePopularity = PopularityRanks(board.placeLow, snapshot.place);

  board.bracket.assign(37, kAbsent);
  const auto all = HorsesPerBracket(runners);
  std::vector<EntryState> atSale = snapshot.horse;
  for (EntryState& s : atSale) {
    // atSale treats horses scratched after sale as still running, so drawn shows the brackets as
    // they stood when sale began.
    if (s == EntryState::ScratchedAfterSale) s = EntryState::Running;
  }
  const auto drawn = HorsesPerBracket(runners, &atSale);
  const auto running = HorsesPerBracket(runners, &snapshot.horse);
  for (int i = 1; i <= 36; ++i) {
    const BracketPair pair = BracketsOfPair(i);
    // A pair impossible even for the full field stays kAbsent. A pair that lost its horses before
    // sale shows kCancelledBefore, and one that lost them only after sale shows kCancelledAfter.
    if (!PairPossible(pair, all)) continue;
    int64_t& odds = board.bracket[static_cast<size_t>(i)];
    if (!PairPossible(pair, drawn)) {
      odds = kCancelledBefore;
    } else if (!PairPossible(pair, running)) {
      odds = kCancelledAfter;
    } else {
      odds = bracketSold
                 ? OddsTenths(snapshot.bracketTotal, snapshot.bracket[static_cast<size_t>(i)],
                              rates.pair, kMaxBracketTenths)
                 : 0;
    }
  }
  board.bracketPopularity = PopularityRanks(board.bracket, snapshot.bracket);

  board.quinella.assign(154, kAbsent);
  for (int a = 1; a <= runners; ++a) {
    for (int b = a + 1; b <= runners; ++b) {
      // The pair number runs 1..153 for 18 horses, hence the 154 slots with index 0 unused.
      const size_t q = static_cast<size_t>(KeibaFunc::QuinellaPairNumber(a, b));
      const EntryState sa = snapshot.horse[static_cast<size_t>(a)];
      const EntryState sb = snapshot.horse[static_cast<size_t>(b)];
      // The after-sale case is checked first, so a pair with one horse scratched after sale and
      // the other before sale shows kCancelledAfter.
      if (sa == EntryState::ScratchedAfterSale || sb == EntryState::ScratchedAfterSale) {
        board.quinella[q] = kCancelledAfter;
      } else if (sa != EntryState::Running || sb != EntryState::Running) {
        board.quinella[q] = kCancelledBefore;
      } else {
        board.quinella[q] = OddsTenths(snapshot.quinellaTotal, snapshot.quinella[q], rates.pair,
                                       kMaxQuinellaTenths);
      }
    }
  }
  board.quinellaPopularity = PopularityRanks(board.quinella, snapshot.quinella);
  return board;
}

}  // namespace sample
