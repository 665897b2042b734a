/*
 * Checks one run race's outcome from three sources that must agree: the finishing positions and
 * brackets in the horse records, the payout record's blocks for each bet type, and the final odds
 * records. CheckRaceResult first gathers positions and compares each horse's odds with the win
 * odds announcement. It then checks that the positions form a ranking and derives the combinations
 * each bet should pay from that ranking. ExpectSet compares those combinations with the payout
 * blocks; only when both odds records are present does ExpectOdds compare the amounts with the
 * odds. Winners reads the same position field for the WIN5 checks.
 */
#include "sample/CheckResults.h"

#include <algorithm>
#include <set>

#include "keiba/Combinations.h"

namespace sample::check {

namespace {

using Combination = std::vector<int>;

// One paid combination: its horse or bracket numbers, the payout in yen and its popularity.
struct PaidEntry {
  Combination numbers;
  long long yen = 0;
  long long popularity = 0;
};

// The entries of a payout block with a combination (unused entries are all zero).
std::vector<PaidEntry> ReadBlock(const Record& hr, int position, int count, int stride, int digits,
                                 int numbers, int popWidth) {
  // Entry e starts at position + stride * e and holds `numbers` fields of `digits` digits, then a
  // 9-digit yen amount, then popWidth digits of popularity; for win (103, stride 13, one 2-digit
  // number, 2-digit popularity) that is 2 + 9 + 2 = 13 bytes per entry.
  std::vector<PaidEntry> out;
  for (int e = 0; e < count; ++e) {
    const int at = position + stride * e;
    PaidEntry p;
    bool any = false;
    for (int k = 0; k < numbers; ++k) {
      const long long v = Digits(hr.bytes, at + digits * k, digits);
      p.numbers.push_back(static_cast<int>(v));
      any |= v > 0;
    }
    // An entry whose numbers are all zero, or not digits (Digits gives -1), is skipped, so unused
    // slots never reach the set comparison.
    if (!any) continue;
    p.yen = Digits(hr.bytes, at + digits * numbers, 9);
    p.popularity = Digits(hr.bytes, at + digits * numbers + 9, popWidth);
    out.push_back(p);
  }
  return out;
}

// Duplicate combinations collapse, so comparisons look only at which combinations are paid, not
// how often.
std::set<Combination> Combinations(const std::vector<PaidEntry>& entries) {
  std::set<Combination> set;
  for (const PaidEntry& e : entries) set.insert(e.numbers);
  return set;
}

// Lists combinations in set order, numbers joined by '-' and combinations by spaces, e.g.
// {1,2},{1,5} gives "1-2 1-5"; an empty set gives "none".
std::string Text(const std::set<Combination>& set) {
  std::string s;
  for (const Combination& c : set) {
    s += s.empty() ? "" : " ";
    for (size_t i = 0; i < c.size(); ++i) s += (i ? "-" : "") + std::to_string(c[i]);
  }
  return s.empty() ? "none" : s;
}

void ExpectSet(const std::string& bet, const std::vector<PaidEntry>& paid,
               const std::set<Combination>& expected, const Record& hr, Problems& problems) {
  // Compares sets, not counts; then each paid entry must be at least 100 yen, reported once per
  // entry.
  const std::set<Combination> got = Combinations(paid);
  if (got != expected) {
    problems.Add(hr.where, bet + " pays " + Text(got) + " but the result gives " + Text(expected));
  }
  for (const PaidEntry& p : paid) {
    if (p.yen < 100) problems.Add(hr.where, bet + " payout below 100 yen");
  }
}

// A single winning outcome pays exactly its final odds; shared outcomes pay
// at most their odds.
void ExpectOdds(const std::string& bet, const std::vector<PaidEntry>& paid, const OddsEntry& odds,
                const PaidEntry& entry, const Record& hr, Problems& problems) {
  // An odds entry is usable only with mark 'n' and positive odds; without it the payout cannot be
  // matched, so checking stops for this entry.
  if (odds.mark != 'n' || odds.odds <= 0) {
    problems.Add(hr.where, bet + " " + Text({entry.numbers}) + " paid without final odds");
    return;
  }
  // The odds field is ten times smaller than the yen payout: odds 35 must pay exactly 350 yen.
  // With more than one paid entry (a dead heat) the pool is shared, so only an upper bound holds.
  if (paid.size() == 1) {
    if (entry.yen != odds.odds * 10 || entry.popularity != odds.popularity) {
      problems.Add(hr.where, bet + " payout or popularity of " + Text({entry.numbers}) +
                                 " differs from the final odds");
    }
  } else if (entry.yen > odds.odds * 10) {
    problems.Add(hr.where, bet + " dead-heat payout above the final odds");
  }
}

}  // namespace

// Horses whose 2-digit field at position 335 reads 1; the map keeps horse-number order, so tied
// winners come out ascending.
std::vector<int> Winners(const RaceRecords& race) {
  std::vector<int> winners;
  for (const auto& [h, se] : race.horses) {
    if (Digits(se->bytes, 335, 2) == 1) winners.push_back(h);
  }
  return winners;
}

void CheckRaceResult(const RaceRecords& race, const FinalOdds& final, Problems& problems) {
  const Record& ra = *race.ra;
  // Horses are numbered 1..n from the runner count of the race record; position and bracket are
  // indexed by horse number, with slot 0 unused.
  const int n = static_cast<int>(Digits(ra.bytes, 882, 2));
  std::vector<int> position(19, 0), bracket(19, 0);
  int finishers = 0;
  for (int h = 1; h <= n; ++h) {
    const auto it = race.horses.find(h);
    if (it == race.horses.end()) {
      problems.Add(ra.where, "no horse record for horse " + std::to_string(h));
      // Without every horse the positions can't be ranked, so the race check stops at the first
      // gap.
      return;
    }
    position[static_cast<size_t>(h)] = static_cast<int>(Digits(it->second->bytes, 335, 2));
    bracket[static_cast<size_t>(h)] = static_cast<int>(Digits(it->second->bytes, 28, 1));
    finishers += position[static_cast<size_t>(h)] > 0;
    // Final odds of the horse record are those of the last announcement.
    if (final.o1) {
      const OddsEntry odds = ReadOddsEntry(final.o1->bytes, WinOddsAt(h), 4, WinOddsAt(h) + 4, 2);
      const long long seOdds = Digits(it->second->bytes, 360, 4);
      const long long sePop = Digits(it->second->bytes, 364, 2);
      // When the announcement has no usable odds (mark not 'n'), the horse record must carry zeros
      // in both fields.
      const bool match = odds.mark == 'n' ? seOdds == odds.odds && sePop == odds.popularity
                                          : seOdds == 0 && sePop == 0;
      if (!match)
        problems.Add(it->second->where,
                     "final odds or popularity differ from the last announcement");
    }
  }
  // Positions: p is held by as many horses as share it, and the next position
  // skips the shared places.
  std::vector<int> sorted;
  // Horses with position 0 are left out, so non-finishers don't break the ranking.
  for (int h = 1; h <= n; ++h) {
    if (position[static_cast<size_t>(h)] > 0) sorted.push_back(position[static_cast<size_t>(h)]);
  }
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < sorted.size(); ++i) {
    // A repeat of the previous position is a tie; otherwise the i-th sorted position must be i+1.
    // Example: 1,1,3,4 passes (3 at i=2 skips the shared place), while 1,1,2 fails because i=2
    // expects 3.
    const int expected =
        i > 0 && sorted[i] == sorted[i - 1] ? sorted[i - 1] : static_cast<int>(i) + 1;
    if (sorted[i] != expected) {
      problems.Add(ra.where, "finishing positions are not a ranking");
      return;
    }
  }
  // A race that passed the ranking is run, so its payouts must exist.
  if (!race.hr) {
    problems.Add(ra.where, "a run race without a payout record");
    return;
  }
  const Record& hr = *race.hr;
  // Horses at finishing position p, in ascending horse number.
  const auto at = [&](int p) {
    std::vector<int> horses;
    for (int h = 1; h <= n; ++h) {
      if (position[static_cast<size_t>(h)] == p) horses.push_back(h);
    }
    return horses;
  };
  const std::vector<int> first = at(1), second = at(2);
  const int starters = static_cast<int>(Digits(hr.bytes, 30, 2));
  // Fields of 8 or more starters (count taken from the payout record) pay three places, smaller
  // ones two.
  const int placeCount = starters >= 8 ? 3 : 2;

  // Win.
  const auto win = ReadBlock(hr, 103, 3, 13, 2, 1, 2);
  std::set<Combination> expected;
  for (int h : first) expected.insert({h});
  ExpectSet("win", win, expected, hr, problems);
  // Place.
  const auto place = ReadBlock(hr, 142, 5, 13, 2, 1, 2);
  expected.clear();
  for (int h = 1; h <= n; ++h) {
    const int p = position[static_cast<size_t>(h)];
    if (p >= 1 && p <= placeCount) expected.insert({h});
  }
  ExpectSet("place", place, expected, hr, problems);
  // Two horses tied on the last paid place split that place's share.
  const bool tieOnLastPlace = at(placeCount).size() > 1;
  // Quinella and bracket quinella.
  std::set<Combination> pairs, bracketPairs;
  // With a tie for first, the first two tied horses form the pair; otherwise the winner pairs with
  // each second-placed horse, lower number first, so the combination matches the paid order.
  if (first.size() >= 2) {
    pairs.insert({first[0], first[1]});
  } else if (!first.empty()) {
    for (int s : second) pairs.insert({std::min(first[0], s), std::max(first[0], s)});
  }
  // Bracket pairs follow from the horse pairs, lower bracket first; two horses of one bracket give
  // a pair like {3,3}.
  for (const Combination& c : pairs) {
    const int a = bracket[static_cast<size_t>(c[0])], b = bracket[static_cast<size_t>(c[1])];
    bracketPairs.insert({std::min(a, b), std::max(a, b)});
  }
  const auto quinella = ReadBlock(hr, 246, 3, 16, 2, 2, 3);
  ExpectSet("quinella", quinella, pairs, hr, problems);
  const auto bracketPaid = ReadBlock(hr, 207, 3, 13, 1, 2, 2);
  // Bracket quinella is expected when the byte at index 41 of the win odds record is '7', or when
  // there is no odds record to tell; otherwise nothing may be paid.
  const bool bracketSold = final.o1 && final.o1->bytes[41] == '7';
  ExpectSet("bracket quinella", bracketPaid,
            bracketSold || !final.o1 ? bracketPairs : std::set<Combination>{}, hr, problems);
  // Exacta, trio and trifecta follow the finishing order.
  std::set<Combination> exacta, trio, trifecta;
  // All horses placed 1 to 3, sorted so next_permutation walks every ordering once.
  std::vector<int> top;
  for (int p = 1; p <= 3; ++p) {
    for (int h : at(p)) top.push_back(h);
  }
  std::sort(top.begin(), top.end());
  do {
    // Fewer than three placed horses give no combination. An ordering fits when each of its first
    // three horses stands in a slot its position group covers: a horse at p with k horses sharing
    // p may stand in slots p..p+k-1. Example: A first, B and C tied second give A-B-C and A-C-B,
    // so exacta pays A-B and A-C, trifecta both orders and trio one set.
    bool fits = top.size() >= 3;
    for (size_t i = 0; i < 3 && fits; ++i) {
      const int p = position[static_cast<size_t>(top[i])];
      fits = p <= static_cast<int>(i) + 1 &&
             static_cast<int>(i) + 1 < p + static_cast<int>(at(p).size());
    }
    // In a do-while, continue still runs the next_permutation condition, so a non-fitting ordering
    // just moves on.
    if (!fits) continue;
    exacta.insert({top[0], top[1]});
    trifecta.insert({top[0], top[1], top[2]});
    Combination set{top[0], top[1], top[2]};
    std::sort(set.begin(), set.end());
    trio.insert(set);
  } while (std::next_permutation(top.begin(), top.end()));
  // Entries hold 2-digit horse numbers, 9-digit yen and a popularity of 3 digits (exacta, trio) or
  // 4 (trifecta), hence strides of 16, 18 and 19.
  ExpectSet("exacta", ReadBlock(hr, 454, 6, 16, 2, 2, 3), exacta, hr, problems);
  ExpectSet("trio", ReadBlock(hr, 550, 3, 18, 2, 3, 3), trio, hr, problems);
  ExpectSet("trifecta", ReadBlock(hr, 604, 6, 19, 2, 3, 4), trifecta, hr, problems);

  // Amount checks need both odds records; the combination checks above run without them.
  if (!final.o1 || !final.o2) return;
  // Payouts against the final odds.
  for (const PaidEntry& e : win) {
    const int h = e.numbers[0];
    ExpectOdds("win", win, ReadOddsEntry(final.o1->bytes, WinOddsAt(h), 4, WinOddsAt(h) + 4, 2), e,
               hr, problems);
  }
  for (const PaidEntry& e : place) {
    const int h = e.numbers[0];
    // Place odds are a low and a high bound sharing one popularity field 8 bytes after the low
    // bound; the payout must lie between ten times each bound.
    const OddsEntry low = ReadOddsEntry(final.o1->bytes, PlaceLowAt(h), 4, PlaceLowAt(h) + 8, 2);
    const OddsEntry high =
        ReadOddsEntry(final.o1->bytes, PlaceLowAt(h) + 4, 4, PlaceLowAt(h) + 8, 2);
    if (tieOnLastPlace) continue;  // four horses share the place pool: below the bounds is fair
    if (e.yen < low.odds * 10 || e.yen > high.odds * 10 || e.popularity != low.popularity) {
      problems.Add(hr.where,
                   "place payout of horse " + std::to_string(h) + " outside its final odds");
    }
  }
  for (const PaidEntry& e : quinella) {
    // A pair number of 0 gets no odds lookup.
    const int q = KeibaFunc::QuinellaPairNumber(e.numbers[0], e.numbers[1]);
    if (q == 0) continue;
    ExpectOdds("quinella", quinella,
               ReadOddsEntry(final.o2->bytes, QuinellaOddsAt(q), 6, QuinellaOddsAt(q) + 6, 3), e,
               hr, problems);
  }
  for (const PaidEntry& e : bracketPaid) {
    const int k = KeibaFunc::BracketPairNumber(e.numbers[0], e.numbers[1]);
    if (k == 0) continue;
    ExpectOdds("bracket quinella", bracketPaid,
               ReadOddsEntry(final.o1->bytes, BracketOddsAt(k), 5, BracketOddsAt(k) + 5, 2), e, hr,
               problems);
  }
}

}  // namespace sample::check
