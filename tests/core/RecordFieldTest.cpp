/*
 * Tests the fixed-width field readers. FieldAt slices bytes by a 1-based position and a width.
 * TextFieldAt turns a CP932 slice back into UTF-8 text. LeadingInteger and LeadingIntegerWide read
 * the digits that follow leading blanks. Each test runs a table of cases and streams the inputs
 * after each check, so a failing row names itself and the other rows still run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "keiba/Cp932.h"
#include "keiba/RecordField.h"

namespace {

using namespace KeibaFunc;

TEST(RecordField, FieldAtReadsOneBasedBytesAndShortensAtTheEnd) {
  // Type "O1" fills positions 1–2, the data kind "2" is at 3 and the date is at 4–11; the record
  // is eleven bytes long, so position 11 is its last byte.
  const std::string record = "O1220110529";  // type, data kind, creation date
  struct Case {
    int position, width;
    std::string expected;
  };
  const Case cases[] = {
      {1, 2, "O1"},
      {3, 1, "2"},
      {4, 8, "20110529"},
      {10, 5, "29"},   // runs past the end: the shorter text
      {11, 1, "9"},
      {12, 4, ""},     // starts past the end
      {500, 4, ""},
      {0, 3, ""},      // positions are 1-based
      {-5, 3, ""},
      {2, 0, ""},
      {2, -1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FieldAt(record, c.position, c.width), c.expected) << c.position << "," << c.width;
  }
}

TEST(RecordField, TextFieldAtDecodesTheCp932Bytes) {
  // In CP932 each full-width character takes two bytes, so the nine katakana plus one full-width
  // space fill the 20 bytes at 3–22 and "01" starts at 23.
  const std::string record = "SE" + cp932::FromUtf8("ダイワスカーレット　") + "01";
  EXPECT_EQ(TextFieldAt(record, 3, 20), "ダイワスカーレット　");
  EXPECT_EQ(TextFieldAt(record, 23, 2), "01");
  EXPECT_EQ(TextFieldAt(record, 40, 2), "");
}

TEST(RecordField, LeadingIntegerReadsTheDigitsAfterLeadingBlanks) {
  struct Case {
    std::string field;
    int32_t expected;
  };
  // Reading stops at the first byte that is not a digit, so "1 2" gives 1 and "12ab" gives 12,
  // while a leading sign, star or tab gives 0.
  const Case cases[] = {
      {"0012", 12},
      {"  12", 12},
      {"12  ", 12},
      {"1 2", 1},
      {"12ab", 12},
      {"    ", 0},
      {"", 0},
      {"----", 0},
      {"****", 0},
      {"-12", 0},    // no sign: fields never hold negative numbers
      {"+12", 0},
      {"ab12", 0},
      {"\t12", 0},   // only blanks are skipped
      {"2147483647", std::numeric_limits<int32_t>::max()},
      {"2147483648", std::numeric_limits<int32_t>::max()},  // saturates, never wraps
      {"99999999999", std::numeric_limits<int32_t>::max()},
      {"00000000000000000000000000000007", 7},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingInteger(c.field), c.expected) << c.field;
}

TEST(RecordField, LeadingIntegerWideHoldsFifteenDigitAmounts) {
  struct Case {
    std::string field;
    int64_t expected;
  };
  // Fifteen digits such as 999999999999999 are beyond int32_t, so amounts use the wide reader; it
  // clamps at INT64_MAX just as the narrow one clamps at INT32_MAX.
  const Case cases[] = {
      {"000000000000000", 0},
      {"               ", 0},
      {"000123456789012", 123456789012},
      {"999999999999999", 999999999999999},
      {"   004294967296", 4294967296},
      {"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {"9223372036854775808", std::numeric_limits<int64_t>::max()},
      {"99999999999999999999999", std::numeric_limits<int64_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingIntegerWide(c.field), c.expected) << c.field;
}

}  // namespace
