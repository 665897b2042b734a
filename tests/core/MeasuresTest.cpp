/*
 * Tests the race measures computed from O1 and O2 snapshot lines built with the racetest helpers.
 * Covered are odds-field decoding, vote shares and estimated sales, the per-series ranks and rank
 * spreads from ComputeThreeSeries, and the ranks, pseudo measures and comparisons that
 * ComputeCurrentMeasures stores on a CurrentTimePoint. Each test sets only the fields it needs on
 * an otherwise blank line. Ranks count from 1 and 0 means no rank; in stored odds, -1 marks a
 * cancellation and -2 a blank.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RaceTestRecords.h"
#include "keiba/Combinations.h"
#include "keiba/DecimalText.h"
#include "race/CurrentMeasures.h"
#include "race/Measures.h"
#include "race/OddsField.h"
#include "race/ThreeSeriesMeasures.h"

namespace {

using namespace race;
using racetest::O1Line;
using racetest::O2Line;
using racetest::RaceKey;
using racetest::SetPlace;
using racetest::SetQuinella;
using racetest::SetWin;

// Digits give odds in tenths, so 0035 is 3.5 and 000155 is 15.5, and blanks around them are
// ignored. All blanks, or nothing, is Empty with code -2. All dashes means cancelled before sale
// and all asterisks cancelled after sale, both with code -1 and their own label. All zeros, and
// the mixed texts here, give Zero with code 0.
TEST(OddsFieldTest, DecodesEveryKindOfField) {
  struct Case {
    const char* field;
    OddsKind kind;
    double code;
    const char* cancelText;
  };
  const Case cases[] = {
      {"0035", OddsKind::Value, 3.5, ""},
      {"000155", OddsKind::Value, 15.5, ""},
      {"    ", OddsKind::Empty, -2, ""},
      {"", OddsKind::Empty, -2, ""},
      {"----", OddsKind::CancelledBeforeSale, -1, "発売前取消"},
      {"------", OddsKind::CancelledBeforeSale, -1, "発売前取消"},
      {"****", OddsKind::CancelledAfterSale, -1, "発売後取消"},
      {"*****", OddsKind::CancelledAfterSale, -1, "発売後取消"},
      {"0000", OddsKind::Zero, 0, ""},
      {"00000", OddsKind::Zero, 0, ""},
      // Garbage never reads as odds.
      {"12a4", OddsKind::Zero, 0, ""},
      {"-*-*", OddsKind::Zero, 0, ""},
      {"\x82\xa0 ", OddsKind::Zero, 0, ""},
      {" 35 ", OddsKind::Value, 3.5, ""},
  };
  for (const auto& c : cases) {
    const OddsField f = DecodeOddsField(c.field);
    EXPECT_EQ(f.kind, c.kind) << c.field;
    EXPECT_DOUBLE_EQ(f.Code(), c.code) << c.field;
    EXPECT_EQ(f.CancelText(), c.cancelText) << c.field;
  }
  // Only the cancellation code -1 gets a label.
  EXPECT_EQ(CodeCancelLabel(-1), "取消");
  EXPECT_EQ(CodeCancelLabel(-2), "");
  EXPECT_EQ(CodeCancelLabel(0), "");
}

// The new payout rate holds from the day in the test name onward, and an empty date counts as old.
// QuinellaShare divides the rate, 77.5 new or 75 old, by the odds given in tenths: 155 means 15.5,
// so 77.5 / 15.5 = 5.0. Zero odds give 0.
TEST(VoteShareTest, PayoutRateChangesOn20140607) {
  EXPECT_FALSE(IsNewPayoutRateDay("20140606"));
  EXPECT_TRUE(IsNewPayoutRateDay("20140607"));
  EXPECT_TRUE(IsNewPayoutRateDay("20200101"));
  EXPECT_FALSE(IsNewPayoutRateDay(""));
  // 77.5 / 15.5 = 5.0 from the new rate on, 75 / 15.5 before.
  EXPECT_DOUBLE_EQ(QuinellaShare(155, true), 5.0);
  EXPECT_NEAR(QuinellaShare(155, false), 75.0 / 15.5, 1e-12);
  EXPECT_EQ(QuinellaShare(0, true), 0.0);

  // Pair 1 is horses 1 and 2, and half of the pair's share goes to each of them.
  std::string o2 = O2Line(RaceKey{}, "06071500");
  SetQuinella(o2, 1, "000155");  // 1-2
  const PerHorse<double> shares = PseudoWinShares(o2, 18, true);
  EXPECT_DOUBLE_EQ(shares[0], 2.5);  // 38.75 / 15.5 to each horse of the pair
  EXPECT_DOUBLE_EQ(shares[1], 2.5);
  EXPECT_DOUBLE_EQ(shares[2], 0.0);
  EXPECT_NEAR(PseudoWinShares(o2, 18, false)[0], 37.5 / 15.5, 1e-12);
}

// WinShare is 80 divided by the odds: 80 / 3.5 = 22.857..., shown as 22.9 in a field five wide
// with one decimal. Zero or negative odds give 0.
TEST(VoteShareTest, WinShareOfField0035Shows22Point9) {
  const double share = WinShare(DecodeOddsField("0035").Odds());
  EXPECT_NEAR(share, 22.857142857, 1e-8);
  EXPECT_EQ(KeibaFunc::FixedText(share, 5, 1), " 22.9");
  EXPECT_EQ(WinShare(0), 0.0);
  EXPECT_EQ(WinShare(-1), 0.0);
}

// Each horse with a number gets 80 divided by its odds, and the shares are then scaled to sum to
// 100. Horses 1 and 2 at low odds 1.0 and 2.0 give 80 and 40, so 200/3 and 100/3. Cancelled and
// zero fields, and horses beyond the runner count, get 0.
TEST(VoteShareTest, PlaceSharesNormaliseOverHorsesWithANumber) {
  std::string o1 = O1Line(RaceKey{}, "05291500");
  SetPlace(o1, 1, "0010", "0020");
  SetPlace(o1, 2, "0020", "0040");
  SetPlace(o1, 3, "----", "----");
  SetPlace(o1, 4, "0000", "0000");
  SetPlace(o1, 5, "0010", "0010");  // beyond the runners: left out
  const PerHorse<double> low = PlaceShares(o1, 4, false);
  EXPECT_NEAR(low[0], 200.0 / 3, 1e-9);
  EXPECT_NEAR(low[1], 100.0 / 3, 1e-9);
  EXPECT_EQ(low[2], 0.0);
  EXPECT_EQ(low[3], 0.0);
  EXPECT_EQ(low[4], 0.0);
  const PerHorse<double> high = PlaceShares(o1, 4, true);
  EXPECT_NEAR(high[0] + high[1], 100.0, 1e-9);
  // No horse with a number: nothing computed.
  EXPECT_EQ(PlaceShares(O1Line(RaceKey{}, "05291500"), 18, false), PerHorse<double>{});
}

// At the old rate, pair 1-2 at 10.0 gives 75 / 10 = 7.5, half of it (3.75) to each horse. Pair 1-3
// at 20.0 gives 1.875 to each of its horses. The cancelled, zero and out-of-field pairs add
// nothing. PseudoWinOdds is 80 over the pseudo share, with no value for a zero share.
TEST(VoteShareTest, PseudoSharesSkipCancelledZeroAndHorsesBeyondTheField) {
  std::string o2 = O2Line(RaceKey{}, "05291500");
  SetQuinella(o2, KeibaFunc::QuinellaPairNumber(1, 2), "000100");  // 10.0
  SetQuinella(o2, KeibaFunc::QuinellaPairNumber(1, 3), "000200");  // 20.0
  SetQuinella(o2, KeibaFunc::QuinellaPairNumber(2, 3), "------");
  SetQuinella(o2, KeibaFunc::QuinellaPairNumber(1, 4), "000000");
  SetQuinella(o2, KeibaFunc::QuinellaPairNumber(1, 5), "000050");  // horse 5 not running
  const PerHorse<double> s = PseudoWinShares(o2, 4, false);
  EXPECT_DOUBLE_EQ(s[0], 3.75 + 1.875);
  EXPECT_DOUBLE_EQ(s[1], 3.75);
  EXPECT_DOUBLE_EQ(s[2], 1.875);
  EXPECT_DOUBLE_EQ(s[3], 0.0);
  EXPECT_DOUBLE_EQ(*PseudoWinOdds(3.75), 80.0 / 3.75);
  EXPECT_FALSE(PseudoWinOdds(0).has_value());
}

// Win sales take odds, so 80 / 4.0 = 20% of 100000, and zero odds give 0. Place and quinella take
// a share in percent: 12.5% of 50000 and 2.5% of 80000. IntervalSales is the rise between two
// totals and has no value when the total falls. VoteTotal reads the digit field, and blanks count
// as 0.
TEST(VoteShareTest, EstimatedSales) {
  EXPECT_DOUBLE_EQ(CumulativeWinSales(100000, 4.0), 20000);  // 100000 * 20%
  EXPECT_DOUBLE_EQ(CumulativeWinSales(100000, 0), 0);
  EXPECT_DOUBLE_EQ(CumulativePlaceSales(50000, 12.5), 6250);
  EXPECT_DOUBLE_EQ(CumulativeQuinellaSales(80000, 2.5), 2000);
  EXPECT_DOUBLE_EQ(*IntervalSales(12, 10), 2);
  EXPECT_DOUBLE_EQ(*IntervalSales(10, 10), 0);
  EXPECT_FALSE(IntervalSales(10, 12).has_value());
  EXPECT_DOUBLE_EQ(VoteTotal("00012345678"), 12345678);
  EXPECT_DOUBLE_EQ(VoteTotal("           "), 0);
}

// A three-series win line: per horse win field and place low/high fields.
std::string SeriesLine(const std::vector<std::array<const char*, 3>>& horses) {
  std::string o1 = O1Line(RaceKey{}, "05291500");
  for (size_t i = 0; i < horses.size(); ++i) {
    SetWin(o1, static_cast<int>(i) + 1, horses[i][0]);
    SetPlace(o1, static_cast<int>(i) + 1, horses[i][1], horses[i][2]);
  }
  return o1;
}

// Win ranks follow ascending win odds; ties fall back to the place-low field, then to the horse
// number. Place-low ranks fall back to the win field. Horse 6 at 3.0 ranks first, with share 80 /
// 3.
TEST(ThreeSeriesMeasuresTest, WinRankTiesBreakOnPlaceOddsThenHorseNumber) {
  const std::string line = SeriesLine({{"0050", "0012", "0030"},
                                       {"0050", "0011", "0030"},
                                       {"0050", "0011", "0030"},
                                       {"----", "----", "----"},
                                       {"0000", "0000", "0000"},
                                       {"0030", "0015", "0025"}});
  const ThreeSeriesMeasures m = ComputeThreeSeries({line}, {}, 6, false);
  const auto& s = m.series[0];
  EXPECT_EQ(s[5].winRank, 1);
  EXPECT_EQ(s[1].winRank, 2);  // "0011" before "0012"
  EXPECT_EQ(s[2].winRank, 3);  // same fields: the smaller horse first
  EXPECT_EQ(s[0].winRank, 4);
  EXPECT_EQ(s[3].winRank, 0);  // cancelled: no odds, no share, no rank
  EXPECT_EQ(s[3].winShare, 0);
  EXPECT_EQ(s[4].winRank, 0);  // zero: no odds
  EXPECT_DOUBLE_EQ(s[5].winOdds, 3.0);
  EXPECT_NEAR(s[5].winShare, 80.0 / 3, 1e-12);
  // Place-low ties break on the win field: horses 2 and 3 tie on both.
  EXPECT_EQ(s[1].placeLowRank, 1);
  EXPECT_EQ(s[2].placeLowRank, 2);
  EXPECT_EQ(s[0].placeLowRank, 3);
  EXPECT_EQ(s[5].placeLowRank, 4);
  EXPECT_EQ(s[5].placeHighRank, 1);
  double lowSum = 0;
  for (int h = 0; h < 6; ++h) lowSum += s[static_cast<size_t>(h)].placeLowShare;
  EXPECT_NEAR(lowSum, 100.0, 1e-9);
  EXPECT_NEAR(s[1].placeLowWeight, 26.6 / 1.1, 1e-12);
}

// For each horse, best is its smallest rank over the series and worst its largest, skipping series
// where it has no rank; spread is worst minus best. A horse ranked in no series keeps 20, 0 and
// 20.
TEST(ThreeSeriesMeasuresTest, BestWorstAndSpreadIgnoreSeriesWithoutARank) {
  const std::vector<std::string> lines = {
      SeriesLine({{"0050", "0012", "0020"}, {"0050", "0011", "0020"}, {"0030", "0010", "0020"}}),
      SeriesLine({{"    ", "    ", "    "}, {"0040", "0011", "0020"}, {"0030", "0010", "0020"}}),
      SeriesLine({{"0020", "0012", "0020"}, {"0060", "0011", "0020"}, {"0030", "0010", "0020"}})};
  const ThreeSeriesMeasures m = ComputeThreeSeries(lines, {}, 4, false);
  struct Expect {
    int horse, best, worst, spread;
  };
  // Horse 1 ranks 3, -, 1; horse 2 ranks 2, 2, 3; horse 3 ranks 1, 1, 2;
  // horse 4 never ranks.
  const Expect expects[] = {{1, 1, 3, 2}, {2, 2, 3, 1}, {3, 1, 2, 1}, {4, 20, 0, 20}};
  for (const auto& e : expects) {
    const RankSpread& r = m.spreads[static_cast<size_t>(e.horse - 1)][kWinRanking];
    EXPECT_EQ(r.best, e.best) << e.horse;
    EXPECT_EQ(r.worst, e.worst) << e.horse;
    EXPECT_EQ(r.spread, e.spread) << e.horse;
  }
  EXPECT_EQ(m.series[1][0].winRank, 0);
}

// At the new rate, pairs 1-3 and 2-3 at 10.0 give 7.75 each, so horse 3 collects 7.75 and horses 1
// and 2 get 3.875 apiece. The tie goes to horse 2's lower win odds, 3.0 against 4.0. With one
// series, every spread is 0.
TEST(ThreeSeriesMeasuresTest, PseudoRanksBreakTiesOnTheSeriesWinOdds) {
  const std::string o1 = SeriesLine({{"0040", "", ""}, {"0030", "", ""}, {"0050", "", ""}});
  std::string o2 = O2Line(RaceKey{}, "05291500");
  // Horses 1 and 2 get the same pseudo share from pairs 1-3 and 2-3.
  SetQuinella(o2, KeibaFunc::QuinellaPairNumber(1, 3), "000100");
  SetQuinella(o2, KeibaFunc::QuinellaPairNumber(2, 3), "000100");
  const ThreeSeriesMeasures m = ComputeThreeSeries({o1}, {o2}, 3, true);
  const auto& s = m.series[0];
  EXPECT_EQ(s[2].pseudoRank, 1);  // 38.75/10 twice
  EXPECT_EQ(s[1].pseudoRank, 2);  // tie with horse 1, lower win odds
  EXPECT_EQ(s[0].pseudoRank, 3);
  EXPECT_DOUBLE_EQ(s[2].pseudoShare, 7.75);
  EXPECT_DOUBLE_EQ(s[0].pseudoOdds, 80.0 / 3.875);
  EXPECT_EQ(m.spreads[2][kPseudoRanking].spread, 0);
}

// A current point of three horses: win, place and quinella odds as the
// comparisons need them.
CurrentTimePoint ComparisonPoint() {
  // Horse 3 is cancelled in O1, and the 2-3 pair is cancelled in O2; the O2 rank fields hold 1 to
  // 3.
  CurrentTimePoint p;
  p.ResetForRefresh();
  p.currentO1 =
      SeriesLine({{"0020", "0011", "0015"}, {"0050", "0012", "0020"}, {"----", "----", "----"}});
  p.currentO2 = O2Line(RaceKey{}, "05291500");
  SetQuinella(p.currentO2, KeibaFunc::QuinellaPairNumber(1, 2), "000100", "  1");
  SetQuinella(p.currentO2, KeibaFunc::QuinellaPairNumber(1, 3), "000200", "  2");
  SetQuinella(p.currentO2, KeibaFunc::QuinellaPairNumber(2, 3), "------", "  3");
  return p;
}

// Cancelled O1 fields store -1 and leave the rank at 0. Horse 1's pseudo share is 3.75 + 1.875 =
// 5.625, from pairs 1-2 and 1-3. A rank difference is 20 when either rank is missing, and a ratio
// with a missing side is 0. The other ratios divide one share by another, such as the win share 40
// = 80 / 2.0 over the pseudo share.
TEST(CurrentMeasuresTest, RanksPseudoMeasuresAndComparisons) {
  CurrentTimePoint p = ComparisonPoint();
  ComputeCurrentMeasures(p, 3, false);
  EXPECT_EQ(p.winOdds[2], -1);
  EXPECT_EQ(p.placeLowOdds[2], -1);
  EXPECT_EQ(p.placeHighOdds[2], -1);
  EXPECT_EQ((std::array{p.winRank[0], p.winRank[1], p.winRank[2]}), (std::array{1, 2, 0}));
  EXPECT_EQ((std::array{p.placeLowRank[0], p.placeLowRank[1]}), (std::array{1, 2}));
  EXPECT_DOUBLE_EQ(p.pseudoShare[0], 5.625);
  EXPECT_DOUBLE_EQ(p.pseudoShare[1], 3.75);
  // Horse 3: a pseudo share but cancelled win odds, so pseudo odds without a
  // pseudo rank, and both pseudo comparisons keep 20.
  EXPECT_DOUBLE_EQ(p.pseudoOdds[2], 80.0 / 1.875);
  EXPECT_EQ(p.pseudoRank[2], 0);
  EXPECT_EQ(p.rankDiffWinPseudo[2], 20);
  EXPECT_EQ(p.rankDiffPseudoLow[2], 20);
  EXPECT_EQ(p.rankDiffWinLow[2], 20);
  EXPECT_EQ(p.ratioWinPseudo[2], 0.0);
  EXPECT_EQ(p.pseudoRank[0], 1);
  EXPECT_EQ(p.pseudoRank[1], 2);
  EXPECT_EQ(p.rankDiffWinLow[0], 0);
  EXPECT_NEAR(p.ratioWinLow[0], 40.0 / (80.0 / 1.1 / 3), 1e-12);
  EXPECT_NEAR(p.ratioWinPseudo[0], 40.0 / 5.625, 1e-12);
  EXPECT_NEAR(p.ratioPseudoLow[1], 3.75 / (80.0 / 1.2 / 3), 1e-12);
  // Ranks only for combinations whose odds are neither blank nor cancelled.
  EXPECT_EQ(p.quinellaRank[0], 1);
  EXPECT_EQ(p.quinellaRank[KeibaFunc::QuinellaPairNumber(2, 3) - 1], 0);
  EXPECT_EQ(p.quinellaOdds[KeibaFunc::QuinellaPairNumber(2, 3) - 1], -1);
  EXPECT_EQ(p.quinellaOdds[KeibaFunc::QuinellaPairNumber(3, 4) - 1], -2);
}

// When the lower bound reads as a number, zero included, the upper field is read as a number too,
// so its asterisks give 0 and 0030 gives 3.0. When the lower bound is blank or cancelled, the
// upper takes its -2 or -1.
TEST(CurrentMeasuresTest, UpperPlaceBoundFollowsTheLowerOne) {
  CurrentTimePoint p;
  p.ResetForRefresh();
  p.currentO1 = SeriesLine({{"0020", "0011", "****"},
                            {"0020", "    ", "0020"},
                            {"0020", "----", "0020"},
                            {"0020", "0000", "0030"}});
  ComputeCurrentMeasures(p, 4, false);
  EXPECT_EQ(p.placeHighOdds[0], 0.0);   // read as a number
  EXPECT_EQ(p.placeHighOdds[1], -2.0);  // the lower bound's blank
  EXPECT_EQ(p.placeHighOdds[2], -1.0);  // the lower bound's cancellation
  EXPECT_EQ(p.placeHighOdds[3], 3.0);
}

// Horses 3 and 4 tie on both the win and place-low fields, so horse 3 ranks first by number. Among
// the 0012 place-low fields, the 0029 upper bounds put horses 3 and 4 ahead of horse 1's 0030.
TEST(CurrentMeasuresTest, TiesBreakOnTheOtherFieldThenHorseNumber) {
  CurrentTimePoint p;
  p.ResetForRefresh();
  p.currentO1 = SeriesLine({{"0050", "0012", "0030"},
                            {"0050", "0011", "0030"},
                            {"0030", "0012", "0029"},
                            {"0030", "0012", "0029"}});
  ComputeCurrentMeasures(p, 4, false);
  EXPECT_EQ(p.winRank, (PerHorse<int>{4, 3, 1, 2}));
  // Place-low ties break on the upper bound.
  EXPECT_EQ(p.placeLowRank, (PerHorse<int>{4, 1, 2, 3}));
  EXPECT_EQ(p.placeHighRank, (PerHorse<int>{4, 3, 1, 2}));
}

// Ranks follow the pseudo odds as numbers, whatever their width as text.
TEST(CurrentMeasuresTest, HugePseudoOddsStillRankInOrder) {
  CurrentTimePoint p;
  p.ResetForRefresh();
  p.currentO1 = SeriesLine({{"0020", "", ""}, {"0030", "", ""}, {"0040", "", ""}});
  p.currentO2 = O2Line(RaceKey{}, "05291500");
  SetQuinella(p.currentO2, KeibaFunc::QuinellaPairNumber(1, 2), "999999");
  SetQuinella(p.currentO2, KeibaFunc::QuinellaPairNumber(1, 3), "099999");
  ComputeCurrentMeasures(p, 3, false);
  // Pseudo odds about 19394, 213334 and 21333: wider than six characters.
  EXPECT_GT(p.pseudoOdds[1], 200000);
  EXPECT_EQ(p.pseudoRank, (PerHorse<int>{1, 3, 2}));
}

// The five counted shares 40, 20, 0, 10 and 5 have a mean of 15, and their squared deviations sum
// to 1000. The sample form divides by 4, the population form by 5.
TEST(CurrentMeasuresTest, StandardDeviationOfWinShares) {
  CurrentTimePoint p;
  p.ResetForRefresh();
  // Shares 40, 20, 10, 5 and a zero field counted as 0; the scratch is left out.
  p.currentO1 = SeriesLine({{"0020", "", ""},
                            {"0040", "", ""},
                            {"0000", "", ""},
                            {"0080", "", ""},
                            {"----", "", ""},
                            {"0160", "", ""},
                            {"    ", "", ""}});
  ComputeCurrentMeasures(p, 7, false);
  EXPECT_EQ(WinShareStdDevText(p, 7, StdDevKind::Sample), "15.81");      // sqrt(1000 / 4)
  EXPECT_EQ(WinShareStdDevText(p, 7, StdDevKind::Population), "14.14");  // sqrt(1000 / 5)

  // Four horses with a number: nothing shown.
  CurrentTimePoint four;
  four.ResetForRefresh();
  four.currentO1 = SeriesLine(
      {{"0020", "", ""}, {"0040", "", ""}, {"----", "", ""}, {"0080", "", ""}, {"0160", "", ""}});
  ComputeCurrentMeasures(four, 5, false);
  EXPECT_EQ(WinShareStdDevText(four, 5, StdDevKind::Sample), "");

  // Every share equal: 0 is not shown.
  CurrentTimePoint flat;
  flat.ResetForRefresh();
  flat.currentO1 = SeriesLine(
      {{"0050", "", ""}, {"0050", "", ""}, {"0050", "", ""}, {"0050", "", ""}, {"0050", "", ""}});
  ComputeCurrentMeasures(flat, 5, false);
  EXPECT_EQ(WinShareStdDevText(flat, 5, StdDevKind::Population), "");
}

}  // namespace
