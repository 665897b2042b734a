#include <gtest/gtest.h>

#include "keiba/Cp932.h"

namespace {

TEST(Cp932, RoundTripsJapaneseText) {
  const std::string utf8 = "東京競馬場　ｻﾝﾄﾞ①－";
  const auto encoded = cp932::Encode(utf8);
  ASSERT_TRUE(encoded.valid);
  // 東京競馬場 (10) + full-width space (2) + ｻﾝﾄﾞ (4 half-width) + ① (2) + － (2)
  EXPECT_EQ(encoded.text.size(), 20u);
  EXPECT_EQ(encoded.text.substr(10, 2), "\x81\x40");
  const auto decoded = cp932::Decode(encoded.text);
  EXPECT_TRUE(decoded.valid);
  EXPECT_EQ(decoded.text, utf8);
}

TEST(Cp932, InvalidBytesBecomeReplacementAndAreReported) {
  struct Case {
    std::string bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"A\x81", "A\xEF\xBF\xBD"},                 // truncated double-byte character
      {"\x85\x40Z", "\xEF\xBF\xBD\x40Z"},        // unassigned lead byte
      {"\xFD" "B", "\xEF\xBF\xBD" "B"},            // byte that is never valid
  };
  for (const auto& c : cases) {
    const auto decoded = cp932::Decode(c.bytes);
    EXPECT_FALSE(decoded.valid) << c.expected;
    EXPECT_EQ(decoded.text, c.expected);
  }
}

TEST(Cp932, UnencodableCharactersBecomeQuestionMarks) {
  const auto encoded = cp932::Encode("a\xF0\x9F\x90\x8E" "b");  // a, horse emoji, b
  EXPECT_FALSE(encoded.valid);
  EXPECT_EQ(encoded.text, "a?b");
}

TEST(Cp932, ByteWidthCountsFullWidthAsTwo) {
  EXPECT_EQ(cp932::ByteWidth("G1   "), 5u);
  EXPECT_EQ(cp932::ByteWidth("重賞 "), 5u);
  EXPECT_EQ(cp932::ByteWidth("ﾊﾝﾃﾞ"), 4u);
}

TEST(Cp932, CutNeverSplitsADoubleByteCharacter) {
  const std::string bytes = cp932::FromUtf8("aあい");
  EXPECT_EQ(cp932::CutBytes(bytes, 2), "a");
  EXPECT_EQ(cp932::CutBytes(bytes, 3), cp932::FromUtf8("aあ"));
  EXPECT_EQ(cp932::CutBytes(bytes, 99), bytes);
}

}  // namespace
