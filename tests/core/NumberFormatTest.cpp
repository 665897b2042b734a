/*
 * Checks three fixed-width formatters for numeric text fields. Leading zeros become spaces and the
 * result keeps the field's width. Fields that are zero, blank or not digits come back as blanks of
 * that width.
 */
#include <gtest/gtest.h>

#include <string>

#include "keiba/NumberFormat.h"

namespace {

using namespace KeibaFunc;

struct FieldCase {
  std::string field;
  std::string expected;
};

// Trailing spaces move to the front, so "12  " aligns as "  12".
TEST(NumberFormat, RightAlignNumberKeepsTheFieldWidth) {
  const FieldCase cases[] = {
      {"0005", "   5"},
      {"05", " 5"},
      {"12", "12"},
      {"1600", "1600"},
      {"00001234567", "    1234567"},
      {"99999999999", "99999999999"},  // an 11-digit vote total beyond 32 bits
      {"  12", "  12"},
      {"12  ", "  12"},
      {"000", "   "},
      {"00", "  "},
      {"  ", "  "},
      {"--", "  "},
      {"ab", "  "},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RightAlignNumber(c.field), c.expected) << c.field;
}

// Digits are grouped in threes and padded to the width. A width of zero or less means no padding.
// A zero value gives blanks of the width, or nothing when the width pads nothing.
TEST(NumberFormat, GroupedNumberSeparatesThousands) {
  struct Case {
    std::string field;
    int width;
    std::string expected;
  };
  const Case cases[] = {
      {"000123456789", 15, "    123,456,789"},
      {"000000000999", 10, "       999"},
      {"000000001000", 10, "     1,000"},
      {"000000012345", 10, "    12,345"},
      {"000000123456", 10, "   123,456"},
      {"000000000000", 10, "          "},
      {"            ", 10, "          "},
      {"999999999999999", 15, "999,999,999,999,999"},  // wider than asked: kept whole
      {"1234", 0, "1,234"},
      {"1234", -5, "1,234"},
      {"0", -5, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GroupedNumber(c.field, c.width), c.expected) << c.field << " " << c.width;
  }
}

// The last digit becomes tenths, so "055" gives " 5.5". A value is one character wider than the
// field, as "570" gives "57.0".
TEST(NumberFormat, TenthsNumberAddsOneDecimal) {
  const FieldCase cases[] = {
      {"570", "57.0"},
      {"055", " 5.5"},
      {"485", "48.5"},
      {"010", " 1.0"},
      {"005", " 0.5"},
      {"000", "   "},  // as wide as the field, not one more
      {"   ", "   "},
      {"1234", "123.4"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TenthsNumber(c.field), c.expected) << c.field;
}

}  // namespace
