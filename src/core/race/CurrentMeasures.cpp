/*
 * ComputeCurrentMeasures runs four steps in a fixed order on one CurrentTimePoint. It decodes odds
 * from the O1 and O2 lines, ranks the win and place odds, derives pseudo win shares from the
 * quinella odds and ranks them, then compares ranks and shares. Each step reads arrays written by
 * the ones before it, so the order cannot change. WinShareStdDev and its text form work only on
 * the decoded win odds.
 */
#include "race/CurrentMeasures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "keiba/DecimalText.h"
#include "keiba/RecordField.h"
#include "race/Measures.h"
#include "race/OddsField.h"
#include "race/Ranking.h"
#include "race/RecordLayout.h"

namespace race {

namespace {

using KeibaFunc::FieldAt;

// Cuts the field's fixed-width text out of the line at f.pos and decodes it into its odds kind.
OddsField FieldOf(std::string_view line, layout::Field f) {
  return DecodeOddsField(FieldAt(line, f.pos, f.width));
}

// Horse numbers start at 1 and arrays at 0, so horse 1 maps to index 0.
size_t At(int h) { return static_cast<size_t>(h - 1); }

void DecodeOdds(CurrentTimePoint& p, int n) {
  for (int h = 1; h <= n; ++h) {
    p.winOdds[At(h)] = FieldOf(p.currentO1, layout::WinOdds(h)).Code();
    const OddsField low = FieldOf(p.currentO1, layout::PlaceLowOdds(h));
    p.placeLowOdds[At(h)] = low.Code();
    // The upper bound follows the lower one: read as a number when the lower
    // bound is one, otherwise the lower bound's blank or cancelled code.
    if (low.kind == OddsKind::Value || low.kind == OddsKind::Zero) {
      p.placeHighOdds[At(h)] = FieldOf(p.currentO1, layout::PlaceHighOdds(h)).Odds();
    } else {
      p.placeHighOdds[At(h)] = low.Code();
    }
  }
  for (int k = 1; k <= kBrackets; ++k) {
    p.bracketOdds[static_cast<size_t>(k - 1)] = FieldOf(p.currentO1, layout::BracketOdds(k)).Code();
  }
  for (int q = 1; q <= kQuinellas; ++q) {
    const OddsField f = FieldOf(p.currentO2, layout::QuinellaOdds(q));
    const size_t i = static_cast<size_t>(q - 1);
    p.quinellaOdds[i] = f.Code();
    // The popularity rank is read only for quinella odds that are neither blank nor cancelled;
    // other pairs keep the 0 set by the reset.
    if (f.kind != OddsKind::Empty && !f.IsCancelled()) {
      const auto rank = layout::QuinellaRank(q);
      p.quinellaRank[i] = KeibaFunc::LeadingInteger(FieldAt(p.currentO2, rank.pos, rank.width));
    }
  }
}

void RankOdds(CurrentTimePoint& p, int n) {
  TextKeyRanking win, low, high;
  for (int h = 1; h <= n; ++h) {
    const double w = p.winOdds[At(h)], l = p.placeLowOdds[At(h)], u = p.placeHighOdds[At(h)];
    // Each key holds the horse's own odds first, then its other odds, then its number. Only
    // positive odds enter a ranking, so zero, cancelled and blank horses stay unranked.
    if (w > 0) win.Add(OddsKey(w) + OddsKey(l) + HorseKey(h));
    if (l > 0) low.Add(OddsKey(l) + OddsKey(u) + HorseKey(h));
    if (u > 0) high.Add(OddsKey(u) + OddsKey(l) + HorseKey(h));
  }
  p.winRank = win.Ranks();
  p.placeLowRank = low.Ranks();
  p.placeHighRank = high.Ranks();
}

void RankPseudo(CurrentTimePoint& p, int n, bool newPayoutRate) {
  const PerHorse<double> shares = PseudoWinShares(p.quinellaOdds, n, newPayoutRate);
  TextKeyRanking pseudo;
  for (int h = 1; h <= n; ++h) {
    const double s = shares[At(h)];
    // A share of zero or less leaves the horse's pseudo share and pseudo odds at their reset value
    // of 0.
    if (s <= 0) continue;
    p.pseudoShare[At(h)] = s;
    p.pseudoOdds[At(h)] = kWinReturn / s;
    // The pseudo ranking takes only horses that also have positive win odds, so its key can hold
    // both values.
    if (p.winOdds[At(h)] > 0) {
      pseudo.Add(OddsKey(p.pseudoOdds[At(h)]) + OddsKey(p.winOdds[At(h)]) + HorseKey(h));
    }
  }
  p.pseudoRank = pseudo.Ranks();
}

void Compare(CurrentTimePoint& p, int n) {
  for (int h = 1; h <= n; ++h) {
    const size_t i = At(h);
    const int win = p.winRank[i], low = p.placeLowRank[i], pseudo = p.pseudoRank[i];
    // A positive rank implies positive odds (and a positive pseudo share).
    if (win > 0 && low > 0) {
      p.rankDiffWinLow[i] = win - low;
      // Compares the win share with the place share. The place share is the place-odds share
      // divided by kPlaceShareDivisor. Both denominators are positive here, because a positive
      // rank needs positive odds.
      p.ratioWinLow[i] =
          (kWinReturn / p.winOdds[i]) / ((kWinReturn / p.placeLowOdds[i]) / kPlaceShareDivisor);
    }
    if (win > 0 && pseudo > 0) {
      p.rankDiffWinPseudo[i] = win - pseudo;
      p.ratioWinPseudo[i] = (kWinReturn / p.winOdds[i]) / p.pseudoShare[i];
    }
    if (pseudo > 0 && low > 0) {
      p.rankDiffPseudoLow[i] = pseudo - low;
      p.ratioPseudoLow[i] =
          p.pseudoShare[i] / ((kWinReturn / p.placeLowOdds[i]) / kPlaceShareDivisor);
    }
  }
}

}  // namespace

void ComputeCurrentMeasures(CurrentTimePoint& point, int runners, bool newPayoutRate) {
  // The clamp keeps every index inside the 18-entry arrays: 20 runners become 18, and -1 becomes
  // 0, which skips every loop.
  const int n = std::clamp(runners, 0, kHorses);
  DecodeOdds(point, n);
  RankOdds(point, n);
  RankPseudo(point, n, newPayoutRate);
  Compare(point, n);
}

double WinShareStdDev(const CurrentTimePoint& point, int runners, StdDevKind kind, bool* computed) {
  if (computed) *computed = false;
  const int n = std::clamp(runners, 0, kHorses);
  std::vector<double> values;
  int c = 0;
  for (int h = 1; h <= n; ++h) {
    const double odds = point.winOdds[At(h)];
    if (odds >= 0) ++c;  // a number in the field, zero included
    if (odds > 0) values.push_back(WinShare(odds));
  }
  // Four horses or fewer with a number give 0, and *computed stays false.
  if (c <= 4) return 0.0;
  // With six numbered horses, five of them at positive odds, a zero share is appended so the mean
  // divides by six.
  values.resize(static_cast<size_t>(c), 0.0);  // horses at zero odds count as share 0
  double mean = 0;
  for (double v : values) mean += v;
  mean /= c;
  double squares = 0;
  for (double v : values) squares += (v - mean) * (v - mean);
  // The sample form divides by c - 1 and the population form by c; c is at least 5 here, so
  // neither is zero.
  const int divisor = kind == StdDevKind::Sample ? c - 1 : c;
  if (computed) *computed = true;
  return std::sqrt(squares / divisor);
}

std::string WinShareStdDevText(const CurrentTimePoint& point, int runners, StdDevKind kind) {
  bool computed = false;
  const double sd = WinShareStdDev(point, runners, kind, &computed);
  // The text is empty when nothing was computed or the deviation is not positive (a NaN also fails
  // the test).
  if (!computed || !(sd > 0)) return {};
  return KeibaFunc::FixedText(sd, 5, 2);
}

}  // namespace race
