#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "keiba/DecimalText.h"

namespace {

using KeibaFunc::FixedText;
using KeibaFunc::GroupedText;

struct FixedCase {
  double value;
  int width, decimals;
  const char* expected;
};

TEST(DecimalTextTest, FixedRoundsHalfAwayFromZeroOnTheShortestDecimalForm) {
  const FixedCase cases[] = {
      {80.0 / 64.0, 4, 1, " 1.3"},  // printf's binary tie rule gives " 1.2"
      {2.675, 4, 2, "2.68"},        // binary value is 2.67499999...
      {1.005, 0, 2, "1.01"},         {0.125, 5, 2, " 0.13"}, {-1.25, 0, 1, "-1.3"},
      {-0.04, 4, 1, " 0.0"},   // rounds to zero: no minus sign
      {9.95, 0, 1, "10.0"},    // carry into a new integer digit
      {99.96, 5, 1, "100.0"},  // wider than the field: never cut
      {22.857142857, 5, 1, " 22.9"}, {3.5, 6, 1, "   3.5"},  {0.0, 5, 2, " 0.00"},
      {1234567.5, 0, 0, "1234568"},  {1e-7, 0, 3, "0.000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FixedText(c.value, c.width, c.decimals), c.expected) << c.value;
  }
}

// Thousandths k / 1000 have that exact shortest decimal form, so the rounding
// a person does can be worked out in whole numbers: every tie and every
// near-tie of one and two decimals, positive and negative.
TEST(DecimalTextTest, FixedMatchesWholeNumberRoundingOfThousandths) {
  auto expected = [](int k, int decimals) {
    const int divisor = decimals == 2 ? 10 : decimals == 1 ? 100 : 1000;
    const int magnitude = (std::abs(k) + divisor / 2) / divisor;  // half away from zero
    std::string digits = std::to_string(magnitude);
    if (decimals > 0) {
      digits.insert(
          0, static_cast<size_t>(std::max(0, decimals + 1 - static_cast<int>(digits.size()))), '0');
      digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
    }
    return (k < 0 && magnitude > 0 ? "-" : "") + digits;
  };
  for (int k = -30000; k <= 30000; ++k) {
    for (int decimals = 0; decimals <= 2; ++decimals) {
      ASSERT_EQ(FixedText(k / 1000.0, 0, decimals), expected(k, decimals)) << k << " " << decimals;
    }
  }
}

TEST(DecimalTextTest, GroupedTextSeparatesThousandsAndRoundsToWholeNumbers) {
  EXPECT_EQ(GroupedText(int64_t{123456789}, 11), "123,456,789");
  EXPECT_EQ(GroupedText(int64_t{1234}, 11), "      1,234");
  EXPECT_EQ(GroupedText(int64_t{0}, 11), "          0");
  EXPECT_EQ(GroupedText(int64_t{99999999999}, 11), "99,999,999,999");  // never cut
  EXPECT_EQ(GroupedText(int64_t{-1000}, 0), "-1,000");
  EXPECT_EQ(GroupedText(2500.5, 0), "2,501");
  EXPECT_EQ(GroupedText(999.5, 6), " 1,000");
}

TEST(DecimalTextTest, RoundHalfAwayMatchesTheFormattedText) {
  EXPECT_DOUBLE_EQ(KeibaFunc::RoundHalfAway(1.25, 1), 1.3);
  EXPECT_DOUBLE_EQ(KeibaFunc::RoundHalfAway(-2.675, 2), -2.68);
  EXPECT_DOUBLE_EQ(KeibaFunc::RoundHalfAway(7.4, 0), 7.0);
}

}  // namespace
