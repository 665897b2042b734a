/*
 * Simulates how the betting pools fill over a race's odds announcements. SimulateMarket records
 * one cumulative Snapshot per announcement for the win, place, bracket quinella and quinella
 * pools. It first draws the final pool sizes, the market's view of each horse and an optional
 * sharp move. Then, for each announcement, it applies scratches after sale, updates the opinion,
 * and adds to each pool the part of its final size that SalesProfile assigns to that step. Bracket
 * pairs that can no longer happen are refunded before the totals are taken. The Rng is used in a
 * fixed order, so the same seed gives the same market.
 */
#include "sample/MarketModel.h"

#include <algorithm>
#include <cmath>

#include "keiba/Combinations.h"

namespace sample {

namespace {

using KeibaFunc::BracketOfHorse;
using KeibaFunc::BracketPairNumber;
using KeibaFunc::QuinellaPairNumber;

// Rounds up with a probability equal to the fraction, so the expected result is x: 2.3 gives 2, or
// 3 with probability 0.3.
int64_t StochasticRound(double x, Rng& rng) {
  if (x <= 0.0) return 0;
  const double whole = std::floor(x);
  return static_cast<int64_t>(whole) + (rng.Uniform() < x - whole ? 1 : 0);
}

// Share of the final sales that has been voted by announcement k.
std::vector<double> SalesProfile(const RaceCard& card, const std::vector<Announcement>& times,
                                 Rng& rng) {
  // Advance announcements rise to advanceShare along a power curve, and race-day announcements add
  // a time-based share on top. At the post minute x = 1 and toPost = 0, so day = 0.25 + 0.30 +
  // 0.45 = 1 and the share is 1.
  int advanceCount = 0;
  for (const Announcement& a : times) advanceCount += a.advance ? 1 : 0;
  const double advanceShare = advanceCount > 0 ? rng.Uniform(0.08, 0.18) : 0.0;
  const int open = 9 * 60;
  const int post = card.postMinute;
  std::vector<double> profile;
  int advanceIndex = 0;
  for (const Announcement& a : times) {
    if (a.advance) {
      ++advanceIndex;
      profile.push_back(advanceShare * std::pow(double(advanceIndex) / advanceCount, 1.3));
      continue;
    }
    // The max(1, ...) keeps the divisor positive when the post time is at or before 9:00.
    const double x = std::clamp(double(a.minute - open) / std::max(1, post - open), 0.0, 1.0);
    const double toPost = post - a.minute;
    const double day = 0.25 * x + 0.30 * std::pow(x, 4) + 0.45 * std::exp(-toPost / 12.0);
    profile.push_back(advanceShare + (1.0 - advanceShare) * day);
  }
  return profile;
}

// Harville probability that a and b fill the first two places in either order.
double PairProbability(const std::vector<double>& p, int a, int b) {
  // With pa = 0.5 and pb = 0.2 the result is 0.1 × (2 + 1.25) = 0.325.
  const double pa = p[static_cast<size_t>(a)], pb = p[static_cast<size_t>(b)];
  if (pa <= 0.0 || pb <= 0.0) return 0.0;
  // The 1e-9 floor keeps the division finite when one horse holds the whole share.
  return pa * pb * (1.0 / std::max(1e-9, 1.0 - pa) + 1.0 / std::max(1e-9, 1.0 - pb));
}

void Normalise(std::vector<double>& weights) {
  double sum = 0.0;
  for (double w : weights) sum += w;
  // A set of weights whose sum is zero or less is left unchanged.
  if (sum <= 0.0) return;
  for (double& w : weights) w /= sum;
}

struct SharpMove {
  int horse = 0;
  // An `at` of -1 matches no announcement, so by default there is no move.
  int at = -1;
  double jump = 0.0;
  double lump = 0.0;  // extra share of the win pool bet at once
};

}  // namespace

int StartersAt(const Snapshot& snapshot) {
  int count = 0;
  // Horses are numbered from 1, so slot 0 is skipped.
  for (size_t h = 1; h < snapshot.horse.size(); ++h) {
    count += snapshot.horse[h] == EntryState::Running ? 1 : 0;
  }
  return count;
}

Market SimulateMarket(const RaceCard& card, const std::vector<Runner>& runners,
                      const std::vector<Announcement>& times, const std::vector<Scratch>& scratches,
                      Rng& rng) {
  const int n = card.runners;
  const size_t hn = static_cast<size_t>(n) + 1;
  Market market;
  // Final pool sizes in units of 100 yen.
  const double winFinal = card.salesScale * rng.Uniform(350000.0, 650000.0);
  // The four pools are, in index order, win, place, bracket and quinella, which is how
  // increment(0) to increment(3) are used below.
  const double finals[4] = {winFinal, winFinal * rng.Uniform(1.1, 1.5),
                            winFinal * rng.Uniform(0.18, 0.32), winFinal * rng.Uniform(1.5, 2.1)};
  double curve[4];
  // Each pool gets its own exponent on the sales curve.
  for (double& c : curve) c = rng.Uniform(0.95, 1.05);
  const std::vector<double> profile = SalesProfile(card, times, rng);

  // The market's opinion: a flatter view of the true chances plus noise.
  // Early money follows its own hunches, which fade as the pools fill.
  std::vector<double> base(hn, 0.0), drift(hn, 0.0), shift(hn, 0.0), early(hn, 0.0);
  for (int h = 1; h <= n; ++h) {
    base[static_cast<size_t>(h)] =
        0.92 * std::log(runners[static_cast<size_t>(h - 1)].chance) + 0.15 * rng.Normal();
    early[static_cast<size_t>(h)] = 0.4 * rng.Normal();
  }
  // The vectors are sized for quinella pair numbers up to 153 and bracket pairs up to 36, with
  // slot 0 unused.
  std::vector<double> pairNoise(154, 1.0), bracketNoise(37, 1.0);
  for (double& x : pairNoise) x = std::exp(0.15 * rng.Normal());
  for (double& x : bracketNoise) x = std::exp(0.12 * rng.Normal());

  int firstRaceDay = 0;
  // Counts the advance announcements at the front; race-day announcements are those after them.
  while (firstRaceDay < static_cast<int>(times.size()) && times[firstRaceDay].advance)
    ++firstRaceDay;
  const int total = static_cast<int>(times.size());
  SharpMove move;
  // A sharp move needs more than 10 race-day announcements, and it lands 30% to 95% of the way
  // through them.
  if (rng.Chance(0.35) && total - firstRaceDay > 10) {
    move.horse = rng.Between(1, n);
    move.at = firstRaceDay + static_cast<int>((total - firstRaceDay) * rng.Uniform(0.3, 0.95));
    const bool backed = rng.Chance(0.7);
    move.jump = (backed ? 1.0 : -1.0) * rng.Uniform(0.5, 1.1);
    // Only a move that backs the horse adds a lump of money.
    move.lump = backed ? rng.Uniform(0.03, 0.08) : 0.0;
  }

  std::vector<EntryState> state(hn, EntryState::Running);
  for (const Scratch& s : scratches) {
    if (s.horse > 0 && s.beforeSale)
      state[static_cast<size_t>(s.horse)] = EntryState::ScratchedBeforeSale;
  }
  int startersAtSale = 0;
  for (int h = 1; h <= n; ++h)
    startersAtSale += state[static_cast<size_t>(h)] == EntryState::Running;
  // The bracket pool opens only if at least 9 horses are still running when sales start.
  market.bracketSold = startersAtSale >= 9;

  std::vector<BracketPair> pairs(37);
  for (int i = 1; i <= 36; ++i) pairs[static_cast<size_t>(i)] = BracketsOfPair(i);

  Snapshot current;
  current.win.assign(hn, 0);
  current.place.assign(hn, 0);
  current.bracket.assign(37, 0);
  current.quinella.assign(154, 0);
  double previousShare = 0.0;
  std::vector<double> opinion(hn, 0.0);
  for (int k = 0; k < total; ++k) {
    // Scratches after sale: refund the horse's votes from this announcement on.
    for (const Scratch& s : scratches) {
      if (s.horse <= 0 || s.beforeSale || s.fromSnapshot != k) continue;
      const size_t h = static_cast<size_t>(s.horse);
      state[h] = EntryState::ScratchedAfterSale;
      // The horse's win and place votes and its quinella pairs drop to zero, and later steps skip
      // any horse that is not running.
      current.win[h] = current.place[h] = 0;
      for (int o = 1; o <= n; ++o) {
        if (o != s.horse) current.quinella[static_cast<size_t>(QuinellaPairNumber(s.horse, o))] = 0;
      }
    }
    // The opinion wanders, pulled back towards the base view.
    for (int h = 1; h <= n; ++h) {
      double& d = drift[static_cast<size_t>(h)];
      d = 0.98 * d + 0.04 * rng.Normal();
    }
    if (k == move.at) shift[static_cast<size_t>(move.horse)] += move.jump;  // news that stays
    // The early hunch weakens as sales grow: at a share of 0.5 its weight is about 0.35.
    const double fading = std::pow(1.0 - profile[static_cast<size_t>(k)], 1.5);
    for (int h = 1; h <= n; ++h) {
      const size_t i = static_cast<size_t>(h);
      const double view = base[i] + drift[i] + shift[i] + fading * early[i];
      opinion[i] = state[i] == EntryState::Running ? std::exp(view) : 0.0;
    }
    Normalise(opinion);

    const double share = profile[static_cast<size_t>(k)];
    // The step is never negative. increment takes finals × (share^c − (share − step)^c), so the
    // increments add up to the full pool when the share reaches 1. With c = 1 and the share moving
    // from 0.4 to 0.5, a pool gains 10% of its final size.
    const double step = std::max(0.0, share - previousShare);
    previousShare = share;
    const auto increment = [&](int pool) {
      return finals[pool] *
             (std::pow(share, curve[pool]) - std::pow(std::max(0.0, share - step), curve[pool]));
    };
    // Win and place.
    std::vector<double> placeView(hn, 0.0);
    // The power 0.65 flattens the view, so outsiders get a larger share of place money than of win
    // money.
    for (size_t h = 1; h < hn; ++h) placeView[h] = std::pow(opinion[h], 0.65);
    Normalise(placeView);
    const double winStep = increment(0), placeStep = increment(1);
    for (size_t h = 1; h < hn; ++h) {
      if (state[h] != EntryState::Running) continue;
      current.win[h] += StochasticRound(winStep * opinion[h], rng);
      current.place[h] += StochasticRound(placeStep * placeView[h], rng);
    }
    // The lump is added after the regular increments, as a fraction of the win total at that
    // point.
    if (k == move.at && move.lump > 0.0 &&
        state[static_cast<size_t>(move.horse)] == EntryState::Running) {
      int64_t winSum = 0;
      for (size_t h = 1; h < hn; ++h) winSum += current.win[h];
      current.win[static_cast<size_t>(move.horse)] += static_cast<int64_t>(winSum * move.lump);
    }
    // Quinella and bracket quinella from the pair probabilities.
    std::vector<double> pairView(154, 0.0), bracketView(37, 0.0);
    for (int a = 1; a <= n; ++a) {
      for (int b = a + 1; b <= n; ++b) {
        const double p = PairProbability(opinion, a, b);
        const int q = QuinellaPairNumber(a, b);
        pairView[static_cast<size_t>(q)] = p * pairNoise[static_cast<size_t>(q)];
        const int bp = BracketPairNumber(BracketOfHorse(n, a), BracketOfHorse(n, b));
        // A bracket pair adds up the probabilities of every horse pair that falls into it.
        bracketView[static_cast<size_t>(bp)] += p;
      }
    }
    for (size_t i = 1; i < 37; ++i) bracketView[i] *= bracketNoise[i];
    Normalise(pairView);
    Normalise(bracketView);
    const double quinellaStep = increment(3), bracketStep = increment(2);
    for (size_t q = 1; q < 154; ++q)
      current.quinella[q] += StochasticRound(quinellaStep * pairView[q], rng);
    if (market.bracketSold) {
      for (size_t i = 1; i < 37; ++i)
        current.bracket[i] += StochasticRound(bracketStep * bracketView[i], rng);
    }
    // A bracket pair that can no longer happen (its bracket lost its last
    // runner) is refunded.
    const auto running = HorsesPerBracket(n, &state);
    for (size_t i = 1; i < 37; ++i) {
      if (!PairPossible(pairs[i], running)) current.bracket[i] = 0;
    }

    current.when = times[static_cast<size_t>(k)];
    current.horse = state;
    // The totals are worked out again from scratch at every step, after all refunds.
    current.winTotal = current.placeTotal = current.bracketTotal = current.quinellaTotal = 0;
    for (size_t h = 1; h < hn; ++h) {
      current.winTotal += current.win[h];
      current.placeTotal += current.place[h];
    }
    for (size_t i = 1; i < 37; ++i) current.bracketTotal += current.bracket[i];
    for (size_t q = 1; q < 154; ++q) current.quinellaTotal += current.quinella[q];
    market.snapshots.push_back(current);
  }
  // The opinion at the last announcement; with no announcements it stays all zeros and there are
  // no snapshots.
  market.finalOpinion = opinion;
  return market;
}

}  // namespace sample
