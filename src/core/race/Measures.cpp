/*
 * Turns the odds fields of O1 and O2 snapshot lines into vote shares in percent, and vote totals
 * into estimated sales. Place shares weight each valid horse by 26.6 / odds and scale the weights
 * to a 100 total. Pseudo win shares split each quinella combination's share between its two
 * horses, using a pair table built once in record order. Sales estimates multiply a total by a
 * share, and interval sales subtract one cumulative value from the next.
 */
#include "race/Measures.h"

#include <algorithm>

#include "keiba/Combinations.h"
#include "keiba/RecordField.h"
#include "race/OddsField.h"
#include "race/RecordLayout.h"

namespace race {

namespace {

using KeibaFunc::FieldAt;

// Keeps every per-horse loop within horses 1..kHorses; a negative or missing runner count gives no
// horses.
int ClampRunners(int runners) { return std::clamp(runners, 0, kHorses); }

OddsField FieldOf(std::string_view line, layout::Field f) {
  return DecodeOddsField(FieldAt(line, f.pos, f.width));
}

// The two horses of each quinella combination, in record order.
struct Pair {
  int first, second;
};
// Built once, on the first call: a runs from 1 and b from a+1, so entry q-1 is (1,2), (1,3), … in
// the same order as layout::QuinellaOdds(q).
const std::array<Pair, kQuinellas>& QuinellaPairs() {
  static const std::array<Pair, kQuinellas> pairs = [] {
    std::array<Pair, kQuinellas> out{};
    int q = 0;
    for (int a = 1; a <= kHorses; ++a) {
      for (int b = a + 1; b <= kHorses; ++b) out[static_cast<size_t>(q++)] = {a, b};
    }
    return out;
  }();
  return pairs;
}

}  // namespace

// Example: odds 4.0 give 80 / 4 = 20 percent.
double WinShare(double odds) { return odds > 0 ? kWinReturn / odds : 0.0; }

PerHorse<double> PlaceShares(std::string_view o1Line, int runners, bool upper) {
  PerHorse<double> weights{};
  double sum = 0;
  const int n = ClampRunners(runners);
  for (int h = 1; h <= n; ++h) {
    const OddsField f = FieldOf(o1Line, upper ? layout::PlaceHighOdds(h) : layout::PlaceLowOdds(h));
    // Blank, cancelled and zero fields keep a weight of 0 and add nothing to the sum.
    if (!f.IsValue()) continue;
    weights[static_cast<size_t>(h - 1)] = kPlaceWeight / f.Odds();
    sum += weights[static_cast<size_t>(h - 1)];
  }
  PerHorse<double> shares{};
  // When no horse has odds, all shares stay 0 and nothing is divided by zero.
  if (sum <= 0) return shares;
  for (int h = 0; h < n; ++h)
    shares[static_cast<size_t>(h)] = weights[static_cast<size_t>(h)] / sum * 100.0;
  return shares;
}

double QuinellaShare(int tenths, bool newPayoutRate) {
  // The tenths scale cancels out. Example: tenths 150 (odds 15.0) at the new rate give 775 / 150 =
  // 5.17 percent.
  return tenths > 0 ? QuinellaReturnTenths(newPayoutRate) / static_cast<double>(tenths) : 0.0;
}

PerHorse<double> PseudoWinShares(std::string_view o2Line, int runners, bool newPayoutRate) {
  std::array<double, kQuinellas> odds{};
  for (int q = 1; q <= kQuinellas; ++q) {
    // Odds() is 0 for any field that is not a value, and the overload below skips those.
    odds[static_cast<size_t>(q - 1)] = FieldOf(o2Line, layout::QuinellaOdds(q)).Odds();
  }
  return PseudoWinShares(odds, runners, newPayoutRate);
}

PerHorse<double> PseudoWinShares(const std::array<double, kQuinellas>& quinellaOdds, int runners,
                                 bool newPayoutRate) {
  PerHorse<double> shares{};
  const int n = ClampRunners(runners);
  const double perHorse = HorseQuinellaReturn(newPayoutRate);
  const auto& pairs = QuinellaPairs();
  for (size_t q = 0; q < pairs.size(); ++q) {
    const double odds = quinellaOdds[q];
    // The second horse of a pair is always the higher number, so checking it alone drops every
    // pair that reaches past n.
    if (odds <= 0 || pairs[q].second > n) continue;
    // Example: at the new rate, a quinella at odds 10.0 adds 38.75 / 10 = 3.875 to each of its two
    // horses.
    const double part = perHorse / odds;
    shares[static_cast<size_t>(pairs[q].first - 1)] += part;
    shares[static_cast<size_t>(pairs[q].second - 1)] += part;
  }
  return shares;
}

std::optional<double> PseudoWinOdds(double pseudoShare) {
  if (pseudoShare <= 0) return std::nullopt;
  // Example: a pseudo share of 10 gives odds of 8.0.
  return kWinReturn / pseudoShare;
}

double CumulativeWinSales(double winTotal, double winOdds) {
  // Example: a win total of 50000 at odds 4.0 gives a share of 20 and sales of 10000.
  return winTotal * WinShare(winOdds) / 100.0;
}

double CumulativePlaceSales(double placeTotal, double placeLowShare) {
  return placeTotal * placeLowShare / 100.0;
}

double CumulativeQuinellaSales(double quinellaTotal, double pseudoShare) {
  return quinellaTotal * pseudoShare / 100.0;
}

std::optional<double> IntervalSales(double cumulative, double previousCumulative) {
  const double d = cumulative - previousCumulative;
  // A smaller cumulative value than the one before gives no value, never a negative sale.
  if (d < 0) return std::nullopt;
  return d;
}

double VoteTotal(std::string_view field) {
  return static_cast<double>(KeibaFunc::LeadingIntegerWide(field));
}

}  // namespace race
