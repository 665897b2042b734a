/*
 * Computes, for up to three odds snapshots, each horse's win and place odds, shares and ranks from
 * O1 lines, and its pseudo win odds and rank from O2 lines. It then folds the per-series ranks
 * into a best, worst and spread for each ranking kind. Win line s and quinella line s both fill
 * m.series[s], so the two lists must be in matching series order. A horse whose field does not
 * decode as a value gets no key and keeps rank 0.
 */
#include "race/ThreeSeriesMeasures.h"

#include <algorithm>

#include "keiba/RecordField.h"
#include "race/Measures.h"
#include "race/OddsField.h"
#include "race/Ranking.h"
#include "race/RecordLayout.h"

namespace race {

namespace {

void WinSeries(std::string_view line, int n, PerHorse<SeriesHorseValues>& values) {
  TextKeyRanking win, low, high;
  double lowSum = 0, highSum = 0;
  for (int h = 1; h <= n; ++h) {
    SeriesHorseValues& v = values[static_cast<size_t>(h - 1)];
    const auto winPos = layout::WinOdds(h), lowPos = layout::PlaceLowOdds(h),
               highPos = layout::PlaceHighOdds(h);
    const std::string rawWin = RawField(line, winPos.pos, winPos.width);
    const std::string rawLow = RawField(line, lowPos.pos, lowPos.width);
    const std::string rawHigh = RawField(line, highPos.pos, highPos.width);
    if (const OddsField f = DecodeOddsField(rawWin); f.IsValue()) {
      v.winOdds = f.Odds();
      v.winShare = WinShare(v.winOdds);
      // The win key is the stored win field, then the stored low place field as a tie-break, then
      // the horse number.
      win.Add(rawWin + rawLow + HorseKey(h));
    }
    if (const OddsField f = DecodeOddsField(rawLow); f.IsValue()) {
      v.placeLowOdds = f.Odds();
      // A place weight is the inverse of the odds, scaled by kPlaceWeight; the shares later
      // normalise these weights across the series.
      v.placeLowWeight = kPlaceWeight / v.placeLowOdds;
      lowSum += v.placeLowWeight;
      low.Add(rawLow + rawWin + HorseKey(h));
    }
    if (const OddsField f = DecodeOddsField(rawHigh); f.IsValue()) {
      v.placeHighOdds = f.Odds();
      v.placeHighWeight = kPlaceWeight / v.placeHighOdds;
      highSum += v.placeHighWeight;
      high.Add(rawHigh + rawWin + HorseKey(h));
    }
  }
  const PerHorse<int> winRanks = win.Ranks(), lowRanks = low.Ranks(), highRanks = high.Ranks();
  for (int h = 0; h < n; ++h) {
    SeriesHorseValues& v = values[static_cast<size_t>(h)];
    // A place share is the horse's weight as a percentage of the series sum; for example, weights
    // 2 and 6 give 25 and 75. With no valid place odds, the shares stay 0.
    if (lowSum > 0) v.placeLowShare = v.placeLowWeight / lowSum * 100.0;
    if (highSum > 0) v.placeHighShare = v.placeHighWeight / highSum * 100.0;
    v.winRank = winRanks[static_cast<size_t>(h)];
    v.placeLowRank = lowRanks[static_cast<size_t>(h)];
    v.placeHighRank = highRanks[static_cast<size_t>(h)];
  }
}

void PseudoSeries(std::string_view line, int n, bool newPayoutRate,
                  PerHorse<SeriesHorseValues>& values) {
  const PerHorse<double> shares = PseudoWinShares(line, n, newPayoutRate);
  TextKeyRanking pseudo;
  for (int h = 1; h <= n; ++h) {
    SeriesHorseValues& v = values[static_cast<size_t>(h - 1)];
    const double s = shares[static_cast<size_t>(h - 1)];
    // A horse with no positive pseudo share gets no key, so its pseudo odds and pseudo rank stay
    // 0.
    if (s <= 0) continue;
    v.pseudoShare = s;
    v.pseudoOdds = kWinReturn / s;
    // The series' own win odds break ties; 0.0 when the series has none.
    pseudo.Add(OddsKey(v.pseudoOdds) + OddsKey(v.winOdds) + HorseKey(h));
  }
  const PerHorse<int> ranks = pseudo.Ranks();
  for (int h = 0; h < n; ++h)
    values[static_cast<size_t>(h)].pseudoRank = ranks[static_cast<size_t>(h)];
}

// Rank 0 means no value and is ignored, so a horse never ranked keeps best 20 and worst 0.
void Widen(RankSpread& spread, int rank) {
  if (rank <= 0) return;
  spread.best = std::min(spread.best, rank);
  spread.worst = std::max(spread.worst, rank);
}

}  // namespace

ThreeSeriesMeasures ComputeThreeSeries(const std::vector<std::string>& winLines,
                                       const std::vector<std::string>& quinellaLines, int runners,
                                       bool newPayoutRate) {
  ThreeSeriesMeasures m;
  // Runner counts are clamped to 0..kHorses, and any lines beyond three per kind are ignored.
  const int n = std::clamp(runners, 0, kHorses);
  const size_t winCount = std::min<size_t>(winLines.size(), kSeriesCount);
  const size_t quinellaCount = std::min<size_t>(quinellaLines.size(), kSeriesCount);
  for (size_t s = 0; s < winCount; ++s) WinSeries(winLines[s], n, m.series[s]);
  for (size_t s = 0; s < quinellaCount; ++s) {
    PseudoSeries(quinellaLines[s], n, newPayoutRate, m.series[s]);
  }
  for (int h = 0; h < n; ++h) {
    auto& spreads = m.spreads[static_cast<size_t>(h)];
    for (size_t s = 0; s < kSeriesCount; ++s) {
      const SeriesHorseValues& v = m.series[s][static_cast<size_t>(h)];
      Widen(spreads[kWinRanking], v.winRank);
      Widen(spreads[kPlaceLowRanking], v.placeLowRank);
      Widen(spreads[kPlaceHighRanking], v.placeHighRank);
      Widen(spreads[kPseudoRanking], v.pseudoRank);
    }
    for (auto& spread : spreads) {
      // The spread is set only once some rank was seen; for example, ranks 3, 7 and 5 give best 3,
      // worst 7 and spread 4.
      if (spread.best < kRankSentinel && spread.worst > 0)
        spread.spread = spread.worst - spread.best;
    }
  }
  return m;
}

}  // namespace race
