// Odds from votes: rounding, return rates by date, place bounds, popularity.
#include <gtest/gtest.h>

#include "sample/OddsFromVotes.h"

namespace {

using sample::Date;

TEST(SampleGeneratorOdds, OddsAreThePoolShareReturnRoundedDownToTenths) {
  struct Case {
    int64_t total, votes;
    int rate;
    int64_t max, tenths;
  };
  const Case cases[] = {
      {1000, 350, 800, 9999, 22},      // 80 / 35 % = 2.285... -> 2.2
      {1000, 286, 800, 9999, 27},      // 80 / 28.6 % = 2.797... -> 2.7
      {1000, 900, 800, 9999, 10},      // below 1.0 is paid 1.0
      {1000, 0, 800, 9999, 0},         // nobody has voted yet: no odds
      {10000000, 1, 800, 9999, 9999},  // longer than the field can show
      {1000, 50, 775, 999999, 155},    // 77.5 / 5 % = 15.5 exactly
      {1000, 50, 750, 999999, 150},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sample::OddsTenths(c.total, c.votes, c.rate, c.max), c.tenths)
        << c.votes << " of " << c.total << " at " << c.rate;
  }
}

TEST(SampleGeneratorOdds, PairReturnRisesOnTheSeventhOfJune2014) {
  EXPECT_EQ(sample::ReturnRatesOn(Date{2014, 6, 6}).pair, 750);
  EXPECT_EQ(sample::ReturnRatesOn(Date{2014, 6, 7}).pair, 775);
  EXPECT_EQ(sample::ReturnRatesOn(Date{2014, 6, 7}).win, 800);
}

TEST(SampleGeneratorOdds, PlacePayoutLiesWithinTheBoundsOfItsHorse) {
  // Eight runners, three places paid; every possible placing of horse 0 pays
  // between its lower and upper bound.
  const std::vector<int64_t> votes = {3200, 2100, 1500, 900, 700, 500, 300, 100};
  int64_t total = 0;
  for (int64_t v : votes) total += v;
  const std::vector<int64_t> others(votes.begin() + 1, votes.end());
  const sample::PlaceBounds bounds = sample::PlaceOddsTenths(total, votes[0], others, 3, 800);
  EXPECT_LT(bounds.low, bounds.high);
  for (size_t a = 1; a < votes.size(); ++a) {
    for (size_t b = a + 1; b < votes.size(); ++b) {
      const int64_t winning = votes[0] + votes[a] + votes[b];
      const int64_t yen = sample::SharedPayout(total, votes[0], winning, 3, 800);
      EXPECT_GE(yen, bounds.low * 10) << a << "," << b;
      EXPECT_LE(yen, bounds.high * 10) << a << "," << b;
    }
  }
  // The favourite paired with the two next most backed horses pays the lower bound.
  EXPECT_EQ(sample::SharedPayout(total, votes[0], votes[0] + votes[1] + votes[2], 3, 800),
            bounds.low * 10);
}

TEST(SampleGeneratorOdds, PopularityFollowsOddsThenVotes) {
  const std::vector<int64_t> odds = {35, 0, 35, 12, -2, 999};
  const std::vector<int64_t> votes = {100, 0, 101, 300, 0, 1};
  const std::vector<int> expected = {3, 0, 2, 1, 0, 4};
  EXPECT_EQ(sample::PopularityRanks(odds, votes), expected);
}

}  // namespace
