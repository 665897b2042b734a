/*
 * Computes the payouts of a finished race. Win, place, quinella and bracket quinella are paid from
 * the at-post votes and board, and the profit is split when ties make several outcomes win.
 * Exacta, trio, trifecta and quinella place have no simulated votes, so they are priced from the
 * market's final win probabilities with the Harville model. Each of these is ranked against every
 * outcome of the running field. Ties in the result yield several pairs and finishing orders, and
 * each allowed one is paid.
 */
#include "sample/Payouts.h"

#include <algorithm>
#include <functional>

#include "keiba/Combinations.h"

namespace sample {

namespace {

using KeibaFunc::BracketOfHorse;
using KeibaFunc::BracketPairNumber;
using KeibaFunc::QuinellaPairNumber;

// Harville probabilities from the market's win probabilities p [1..N].
struct Harville {
  const std::vector<double>& p;
  double P(int h) const { return p[static_cast<size_t>(h)]; }
  // b's chance is renormalised over the horses other than a: P(a)=0.5 and P(b)=0.2 give 0.1/0.5 =
  // 0.2. The floor of 1e-12 guards the division when P(a) is 1.
  double Exacta(int a, int b) const { return P(a) * P(b) / std::max(1e-12, 1.0 - P(a)); }
  double Trifecta(int a, int b, int c) const {
    return Exacta(a, b) * P(c) / std::max(1e-12, 1.0 - P(a) - P(b));
  }
  double Trio(int a, int b, int c) const {
    // The six orders of three horses are summed, because a trio pays whatever the order of the
    // first three.
    return Trifecta(a, b, c) + Trifecta(a, c, b) + Trifecta(b, a, c) + Trifecta(b, c, a) +
           Trifecta(c, a, b) + Trifecta(c, b, a);
  }
};

// Payout from a market probability when `winners` outcomes share the pool.
int64_t PricedPayout(double probability, int returnPermille, int winners) {
  if (probability <= 0.0) return 0;
  // For example, probability 0.1, rate 750 and one winner give 750 yen per 100-yen ticket.
  const double yen = 100.0 * returnPermille / 1000.0 / (probability * winners);
  // Capping before the cast keeps tiny probabilities from overflowing; the result is rounded down
  // to 10 yen and is never below 100.
  const int64_t tens = static_cast<int64_t>(std::min(yen, 9.0e9) / 10.0);
  return std::max<int64_t>(10, tens) * 10;
}

// Rank of `value` among `all` (larger is more popular), 1-based.
int RankAmong(double value, const std::vector<double>& all) {
  int rank = 1;
  // Counts strictly larger values, so equal values share a rank.
  for (double v : all) rank += v > value ? 1 : 0;
  return rank;
}

std::vector<int> Running(const Snapshot& s) {
  std::vector<int> horses;
  for (size_t h = 1; h < s.horse.size(); ++h) {
    if (s.horse[h] == EntryState::Running) horses.push_back(static_cast<int>(h));
  }
  return horses;
}

// Pays the winning outcomes of a pool bet: a single winner gets the odds, a
// shared win splits the profit between the winners.
void PayPool(std::vector<PayoutEntry>& out, const std::vector<std::vector<int>>& outcomes,
             const std::vector<int>& indexes, const std::vector<int64_t>& votes, int64_t total,
             const std::vector<int64_t>& odds, const std::vector<int>& popularity, int rate) {
  int64_t winningVotes = 0;
  for (int i : indexes) winningVotes += votes[static_cast<size_t>(i)];
  for (size_t k = 0; k < outcomes.size(); ++k) {
    const size_t i = static_cast<size_t>(indexes[k]);
    // A lone winner is paid at the board odds: 45 tenths becomes 450 yen.
    const int64_t yen =
        outcomes.size() == 1
            ? odds[i] * 10
            : SharedPayout(total, votes[i], winningVotes, static_cast<int>(outcomes.size()), rate);
    out.push_back({outcomes[k], yen, popularity[i]});
  }
}

}  // namespace

Payouts ComputePayouts(int runners, const Snapshot& atPost, const OddsBoard& board,
                       const RaceResult& result, const std::vector<double>& finalOpinion,
                       const ReturnRates& rates) {
  Payouts pay;
  const Harville hv{finalOpinion};
  const std::vector<int> first = HorsesAt(result, 1);
  const std::vector<int> second = HorsesAt(result, 2);
  // Without a first-place horse there is nothing to pay, and every list stays empty.
  if (first.empty()) return pay;

  // Win.
  {
    std::vector<std::vector<int>> outcomes;
    for (int h : first) outcomes.push_back({h});
    PayPool(pay.win, outcomes, first, atPost.win, atPost.winTotal, board.win, board.winPopularity,
            rates.win);
  }
  // Place: every horse placed within the paid places; a tie on the last paid
  // place halves that place's share.
  {
    std::vector<int> placed;
    int64_t placedVotes = 0;
    for (int h = 1; h <= runners; ++h) {
      const int p = result.position[static_cast<size_t>(h)];
      if (p >= 1 && p <= board.placeCount) {
        placed.push_back(h);
        placedVotes += atPost.place[static_cast<size_t>(h)];
      }
    }
    std::sort(placed.begin(), placed.end(), [&](int a, int b) {
      return result.position[static_cast<size_t>(a)] < result.position[static_cast<size_t>(b)];
    });
    for (int h : placed) {
      const int p = result.position[static_cast<size_t>(h)];
      const int group = static_cast<int>(HorsesAt(result, p).size());
      const int slots = std::min(group, board.placeCount - p + 1);
      // For example, with 3 places and two horses tied for third, group 2 and slots 1 give 6
      // shares, half a normal place share. With two tied for first, slots 2 give 3 shares.
      const int shares = board.placeCount * group / slots;
      const int64_t yen = SharedPayout(atPost.placeTotal, atPost.place[static_cast<size_t>(h)],
                                       placedVotes, shares, rates.win);
      pay.place.push_back({{h}, yen, board.placePopularity[static_cast<size_t>(h)]});
    }
  }
  // The first two: one pair, or two when two horses share second place.
  std::vector<std::pair<int, int>> pairs;
  if (first.size() >= 2) {
    // When horses tie for first, the first two listed form the pair and second place is ignored.
    pairs.push_back({first[0], first[1]});
  } else {
    for (int s : second) pairs.push_back({first[0], s});
  }
  {
    std::vector<std::vector<int>> outcomes;
    std::vector<int> indexes;
    for (const auto& [a, b] : pairs) {
      outcomes.push_back({std::min(a, b), std::max(a, b)});
      indexes.push_back(QuinellaPairNumber(a, b));
    }
    PayPool(pay.quinella, outcomes, indexes, atPost.quinella, atPost.quinellaTotal, board.quinella,
            board.quinellaPopularity, rates.pair);
  }
  if (board.bracketSold) {
    std::vector<std::vector<int>> outcomes;
    std::vector<int> indexes;
    for (const auto& [a, b] : pairs) {
      const int ba = BracketOfHorse(runners, a), bb = BracketOfHorse(runners, b);
      const int index = BracketPairNumber(ba, bb);
      // Two pairs can fall into the same bracket pair, and that bracket pair is paid only once.
      if (std::find(indexes.begin(), indexes.end(), index) != indexes.end()) continue;
      outcomes.push_back({std::min(ba, bb), std::max(ba, bb)});
      indexes.push_back(index);
    }
    PayPool(pay.bracket, outcomes, indexes, atPost.bracket, atPost.bracketTotal, board.bracket,
            board.bracketPopularity, rates.pair);
  }

  // Exacta, trio, trifecta and quinella place, priced from the market view.
  const std::vector<int> field = Running(atPost);
  std::vector<double> allExacta, allTrio, allTrifecta, allWide;
  for (int a : field) {
    for (int b : field) {
      if (a == b) continue;
      allExacta.push_back(hv.Exacta(a, b));
      if (a < b) {
        double wide = 0.0;
        for (int c : field) {
          // The probability that both a and b finish in the first three is the sum of the trio
          // probabilities over every third horse.
          if (c != a && c != b) wide += hv.Trio(a, b, c);
        }
        allWide.push_back(wide);
      }
      for (int c : field) {
        if (c == a || c == b) continue;
        allTrifecta.push_back(hv.Trifecta(a, b, c));
        if (a < b && b < c) allTrio.push_back(hv.Trio(a, b, c));
      }
    }
  }
  // Orders of the first three that the result allows (ties give several).
  std::vector<std::vector<int>> orders;
  std::vector<int> ranked;
  for (int p = 1; p <= 3; ++p) {
    for (int h : HorsesAt(result, p)) ranked.push_back(h);
  }
  std::vector<int> perm = ranked;
  std::sort(perm.begin(), perm.end());
  do {
    bool fits = true;
    for (size_t i = 0; i < 3 && i < perm.size(); ++i) {
      const int p = result.position[static_cast<size_t>(perm[i])];
      // A horse fits slot i+1 when that slot lies inside the positions its tie group covers. Two
      // horses tied for second (positions 1, 2, 2) can each fill slot 2 or slot 3.
      fits = fits && p <= static_cast<int>(i) + 1 &&
             static_cast<int>(i) + 1 < p + static_cast<int>(HorsesAt(result, p).size());
    }
    std::vector<int> top(perm.begin(),
                         perm.begin() + std::min<long>(3, static_cast<long>(perm.size())));
    // Only the first three of each permutation form an order, so when four horses share the first
    // three positions, repeated orders are skipped.
    if (fits && std::find(orders.begin(), orders.end(), top) == orders.end()) orders.push_back(top);
  } while (std::next_permutation(perm.begin(), perm.end()));

  for (const auto& [a, b] : pairs) {
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
      // With a single winner only orders led by the winner pay; with a tie for first, both orders
      // of the pair pay.
      if (first.size() < 2 && x != first[0]) continue;
      const double p = hv.Exacta(x, y);
      pay.exacta.push_back({{x, y}, PricedPayout(p, rates.exacta, 1), RankAmong(p, allExacta)});
    }
  }
  for (auto& e : pay.exacta) {
    // When several exactas pay, each is halved and rounded down to 10 yen, with at least 100 left:
    // 1230 becomes 610.
    if (pay.exacta.size() > 1) e.yen = std::max<int64_t>(100, e.yen / 20 * 10);
  }
  std::vector<std::vector<int>> trios;
  for (const auto& o : orders) {
    // Orders shorter than three, when fewer than three horses placed, pay neither trifecta nor
    // trio.
    if (o.size() < 3) continue;
    std::vector<int> set = o;
    std::sort(set.begin(), set.end());
    if (std::find(trios.begin(), trios.end(), set) == trios.end()) trios.push_back(set);
    const double p = hv.Trifecta(o[0], o[1], o[2]);
    pay.trifecta.push_back({o, 0, RankAmong(p, allTrifecta)});
    pay.trifecta.back().yen = PricedPayout(p, rates.trifecta, 1);
  }
  if (pay.trifecta.size() > 1) {
    for (auto& e : pay.trifecta) e.yen = std::max<int64_t>(100, e.yen / 20 * 10);
  }
  for (const auto& set : trios) {
    const double p = hv.Trio(set[0], set[1], set[2]);
    pay.trio.push_back(
        {set, PricedPayout(p, rates.trio, static_cast<int>(trios.size())), RankAmong(p, allTrio)});
  }
  // Quinella place is paid only with at least 8 starters.
  if (board.starters >= 8) {
    std::vector<int> top;
    for (int h = 1; h <= runners; ++h) {
      const int p = result.position[static_cast<size_t>(h)];
      // All horses placed 1 to 3 are collected, tied horses included.
      if (p >= 1 && p <= 3) top.push_back(h);
    }
    for (size_t i = 0; i < top.size(); ++i) {
      for (size_t j = i + 1; j < top.size(); ++j) {
        const int a = top[i], b = top[j];
        // Two horses tied for third never pay together.
        if (result.position[static_cast<size_t>(a)] == 3 &&
            result.position[static_cast<size_t>(b)] == 3)
          continue;
        double wide = 0.0;
        for (int c : field) {
          if (c != a && c != b) wide += hv.Trio(a, b, c);
        }
        pay.wide.push_back({{a, b}, PricedPayout(wide, rates.wide, 1), RankAmong(wide, allWide)});
      }
    }
  }
  return pay;
}

}  // namespace sample
