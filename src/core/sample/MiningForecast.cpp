/*
 * Builds the mining predictions of one race from the runners' latent chances. ForecastRace draws a
 * predicted time, an error band and a score for each horse, then ranks the times. MiningTimeField
 * packs a time for the fixed-width records. Every per-horse vector is sized N+1 and indexed by
 * horse number, so slot 0 stays unused.
 */
#include "sample/MiningForecast.h"

#include <algorithm>
#include <cmath>

namespace sample {

MiningForecast ForecastRace(const RaceCard& card, const std::vector<Runner>& runners, Rng& rng) {
  const int n = card.runners;
  const size_t hn = static_cast<size_t>(n) + 1;
  MiningForecast f;
  f.timeHundredths.assign(hn, 0);
  f.errorPlus.assign(hn, 0);
  f.errorMinus.assign(hn, 0);
  f.timeRank.assign(hn, 0);
  f.score.assign(hn, 0);
  const double base = TypicalTimeTenths(card) * 10.0;
  std::vector<double> view(hn, 0.0);
  double sum = 0.0;
  for (int h = 1; h <= n; ++h) {
    const size_t i = static_cast<size_t>(h);
    const double chance = runners[i - 1].chance;
    // Stronger horses are predicted faster: about 0.4 % of the time per unit of log-odds.
    const double offset = -0.004 * std::log(chance * n) + 0.003 * rng.Normal();
    f.timeHundredths[i] = static_cast<int>(base * (1.0 + offset));
    f.errorPlus[i] = rng.Between(20, 150);
    f.errorMinus[i] = rng.Between(20, 150);
    // The exponent 0.8 flattens the gaps between chances, and the lognormal factor adds
    // disagreement with the market; dividing by the sum below makes the scores total about 1000.
    view[i] = std::pow(chance, 0.8) * std::exp(0.3 * rng.Normal());
    sum += view[i];
  }
  for (int h = 1; h <= n; ++h) {
    const size_t i = static_cast<size_t>(h);
    // Clamping to 1..999 after rounding means the scores can miss 1000 by a few points.
    f.score[i] = std::clamp(static_cast<int>(std::lround(1000.0 * view[i] / sum)), 1, 999);
  }
  std::vector<int> order;
  for (int h = 1; h <= n; ++h) order.push_back(h);
  // stable_sort keeps horses with equal predicted times in horse-number order, so tied times still
  // get distinct ranks, the lower number first.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return f.timeHundredths[static_cast<size_t>(a)] < f.timeHundredths[static_cast<size_t>(b)];
  });
  for (size_t k = 0; k < order.size(); ++k)
    f.timeRank[static_cast<size_t>(order[k])] = static_cast<int>(k) + 1;
  return f;
}

int MiningTimeField(int hundredths) {
  const int minutes = hundredths / 6000;
  // For example, 9123 hundredths gives minutes 1 and rest 3123, so the field is 13123; minutes
  // above 9 are clamped to fit the single digit.
  const int rest = hundredths % 6000;  // seconds and hundredths, ssff
  return std::clamp(minutes, 0, 9) * 10000 + rest;
}

}  // namespace sample
