/*
 * Checks how bet combinations are numbered: bracket pairs with both numbers from 1 to 8 and the
 * first no greater than the second, and quinella pairs of two different horses from 1 to 18,
 * counted in order of the first number and then the second. Each test walks that order and
 * requires label, index and number to agree both ways, with out-of-range input giving empty text
 * or 0. BracketOfHorse is checked against a table of brackets for each field size and kept within
 * brackets 1 to 8 for any input.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "keiba/Combinations.h"

namespace {

using namespace KeibaFunc;

// Both numbers are right-aligned in two columns, so 1 and 2 give " 1- 2" and 16 and 18 give
// "16-18".
std::string Label(int a, int b) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d-%2d", a, b);
  return text;
}

// Eight pairs begin with bracket 1, from 1-1 to 1-8, so 2-2 is number 9, and the count ends at
// 8*9/2 = 36.
TEST(Combinations, BracketPairsAreNumberedInOddsRecordOrderAndRoundTrip) {
  int k = 0;
  for (int a = 1; a <= 8; ++a) {
    for (int b = a; b <= 8; ++b) {
      ++k;
      SCOPED_TRACE(k);
      EXPECT_EQ(BracketPairLabel(k), Label(a, b));
      EXPECT_EQ(BracketPairIndex(Label(a, b)), k);
      EXPECT_EQ(BracketPairNumber(a, b), k);
      // The number ignores the order of its two arguments, unlike the label, which always puts the
      // smaller first.
      EXPECT_EQ(BracketPairNumber(b, a), k);
    }
  }
  EXPECT_EQ(k, kBracketPairCount);
  EXPECT_EQ(BracketPairLabel(1), " 1- 1");
  EXPECT_EQ(BracketPairLabel(9), " 2- 2");
  EXPECT_EQ(BracketPairLabel(36), " 8- 8");
}

// Seventeen pairs begin with horse 1, so 2-3 is 18; the pairs before 9-10 number 17+16+...+10 =
// 108, so 9-10 is 109, and the total is 18*17/2 = 153.
TEST(Combinations, QuinellaPairsAreNumberedInOddsRecordOrderAndRoundTrip) {
  int k = 0;
  for (int a = 1; a <= 18; ++a) {
    for (int b = a + 1; b <= 18; ++b) {
      ++k;
      SCOPED_TRACE(k);
      EXPECT_EQ(QuinellaPairLabel(k), Label(a, b));
      EXPECT_EQ(QuinellaPairIndex(Label(a, b)), k);
      EXPECT_EQ(QuinellaPairNumber(a, b), k);
      EXPECT_EQ(QuinellaPairNumber(b, a), k);
    }
  }
  EXPECT_EQ(k, kQuinellaPairCount);
  const std::pair<int, const char*> known[] = {
      {1, " 1- 2"}, {17, " 1-18"}, {18, " 2- 3"}, {109, " 9-10"},
      {118, "10-11"}, {152, "16-18"}, {153, "17-18"}};
  for (const auto& [index, label] : known) EXPECT_EQ(QuinellaPairLabel(index), label) << index;
}

// A bracket pair may repeat a number, but a quinella pair of equal numbers has no number.
TEST(Combinations, NumbersOutsideTheRangeHaveNoLabel) {
  for (int index : {0, -1, 37, 1000}) EXPECT_EQ(BracketPairLabel(index), "") << index;
  for (int index : {0, -1, 154, 1000}) EXPECT_EQ(QuinellaPairLabel(index), "") << index;
  EXPECT_EQ(BracketPairNumber(0, 1), 0);
  EXPECT_EQ(BracketPairNumber(1, 9), 0);
  EXPECT_EQ(QuinellaPairNumber(3, 3), 0);
  EXPECT_EQ(QuinellaPairNumber(0, 2), 0);
  EXPECT_EQ(QuinellaPairNumber(17, 19), 0);
}

// A label is found only in the exact two-column form with the smaller number first: no leading
// zeros, extra spaces, other separators, reversed order or embedded NUL.
TEST(Combinations, OnlyExactLabelsAreFound) {
  const std::vector<std::string> notBracket = {
      "1-2", " 2- 1", " 1- 2 ", "  1- 2", "01-02", " 1- 9", " 0- 1", " 9- 9",
      " 1_ 2", "a1- 2", "-1- 2", " 1--2", "", "     ", std::string(" 1-\0 2", 6)};
  for (const auto& label : notBracket) EXPECT_EQ(BracketPairIndex(label), 0) << label;

  const std::vector<std::string> notQuinella = {
      " 1- 1", "18-18", "1-2", " 3- 2", "01-02", "17-19", " 0- 1", "18-17", "1 - 2", ""};
  for (const auto& label : notQuinella) EXPECT_EQ(QuinellaPairIndex(label), 0) << label;

  EXPECT_EQ(BracketPairIndex(" 2- 2"), 9);
  EXPECT_EQ(QuinellaPairIndex("16-18"), 152);
}

// With more than eight runners, the extra horses double up from bracket 8 downwards: with 10
// runners brackets 7 and 8 hold two each, and with 17 runners bracket 8 holds three.
TEST(BracketOfHorse, FollowsTheAllocationForEveryFieldSize) {
  const std::vector<std::vector<int>> table = {
      {1, 2, 3, 4, 5, 6, 7, 8, 8},                                  // 9 runners
      {1, 2, 3, 4, 5, 6, 7, 7, 8, 8},                               // 10
      {1, 2, 3, 4, 5, 6, 6, 7, 7, 8, 8},                            // 11
      {1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 8},                         // 12
      {1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8},                      // 13
      {1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8},                   // 14
      {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8},                // 15
      {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8},             // 16
      {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8},          // 17
      {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8},       // 18
  };
  for (const auto& brackets : table) {
    const int runners = static_cast<int>(brackets.size());
    for (int h = 1; h <= runners; ++h) {
      EXPECT_EQ(BracketOfHorse(runners, h), brackets[h - 1]) << h << " of " << runners;
    }
  }
  // With eight runners or fewer, each horse has a bracket of its own, equal to its number.
  for (int runners = 1; runners <= 8; ++runners) {
    for (int h = 1; h <= runners; ++h) EXPECT_EQ(BracketOfHorse(runners, h), h);
  }
}

// Every combination of counts and horse numbers in this range, even negative or zero ones, must
// still give a bracket between 1 and 8.
TEST(BracketOfHorse, InputOutOfRangeStillGivesABracket) {
  for (int runners = -3; runners <= 30; ++runners) {
    for (int h = -3; h <= 30; ++h) {
      const int bracket = BracketOfHorse(runners, h);
      ASSERT_GE(bracket, 1) << h << " of " << runners;
      ASSERT_LE(bracket, 8) << h << " of " << runners;
    }
  }
  EXPECT_EQ(BracketOfHorse(0, 5), 5);    // blank runner count: the horse's own number
  EXPECT_EQ(BracketOfHorse(8, 9), 8);    // horse beyond the count: field of 9
  EXPECT_EQ(BracketOfHorse(12, 16), 8);  // field of 16
  EXPECT_EQ(BracketOfHorse(25, 13), 7);  // field of 18
  EXPECT_EQ(BracketOfHorse(18, 0), 1);
  EXPECT_EQ(BracketOfHorse(18, 40), 8);
}

}  // namespace
