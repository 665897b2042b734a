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
      {"A\x81", "A\xEF\xBF\xBD"},                  // truncated double-byte character
      {"\x85\x40Z", "\xEF\xBF\xBD\x40Z"},         // unassigned code: the ASCII byte stays
      {"\x81\r\n", "\xEF\xBF\xBD\r\n"},          // a broken character keeps the line end
      {"\x85\x93Z", "\xEF\xBF\xBD" "Z"},          // unassigned code: one character
      {"\x81\xFF\x82\xA0", "\xEF\xBF\xBD\xE3\x81\x82"},  // bad trail byte, then あ
      {"\xFD" "B", "\xEF\xBF\xBD" "B"},             // byte Windows rejects
      {"\xA0\xFE\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // each its own
  };
  for (const auto& c : cases) {
    const auto decoded = cp932::Decode(c.bytes);
    EXPECT_FALSE(decoded.valid) << c.expected;
    EXPECT_EQ(decoded.text, c.expected);
  }
}

TEST(Cp932, BadCharactersThroughoutALongTextAreEachReplaced) {
  std::string bytes, utf8, expected, expectedBytes;
  for (int i = 0; i < 5000; ++i) {
    bytes += std::string("\x93\x8C") + (i % 3 == 0 ? "\xA0" : "\x85\x93");  // 東, bad
    utf8 += "東\xF0\x9F\x90\x8E";                                              // 東, horse emoji
    expected += "東\xEF\xBF\xBD";
    expectedBytes += "\x93\x8C?";
  }
  const auto decoded = cp932::Decode(bytes);
  EXPECT_FALSE(decoded.valid);
  EXPECT_TRUE(decoded.text == expected);
  const auto encoded = cp932::Encode(utf8);
  EXPECT_FALSE(encoded.valid);
  EXPECT_TRUE(encoded.text == expectedBytes);
}

TEST(Cp932, UnencodableCharactersBecomeQuestionMarks) {
  const auto encoded = cp932::Encode("a\xF0\x9F\x90\x8E" "b");  // a, horse emoji, b
  EXPECT_FALSE(encoded.valid);
  EXPECT_EQ(encoded.text, "a?b");
}

TEST(Cp932, IllFormedUtf8CostsOneQuestionMarkAndKeepsWhatFollows) {
  struct Case {
    std::string utf8;
    std::string expected;
  };
  const Case cases[] = {
      {"\xE3" "AB", "?AB"},                    // lead byte without its continuation
      {"\xE3\x81" "A", "?A"},                  // truncated three-byte character
      {"x\xE3\x81", "x?"},                     // truncated at the end
      {"\xC0\xAF", "??"},                      // overlong form of "/"
      {"\xED\xA0\x80", "???"},                 // UTF-16 surrogate
      {"\xF4\x90\x80\x80", "????"},            // above U+10FFFF
      {"\x80" "\xE6\x9D\xB1", "?\x93\x8C"},   // stray continuation byte, then 東
  };
  for (const auto& c : cases) {
    const auto encoded = cp932::Encode(c.utf8);
    EXPECT_FALSE(encoded.valid) << c.expected;
    EXPECT_EQ(encoded.text, c.expected);
  }
}

TEST(Cp932, WindowsTableWinsWhereGlibcDiffers) {
  // Windows reads 0x80 as U+0080, and writes these JIS X 0208 symbols only
  // from their full-width forms (～ ∥ － ￠ ￡ ￢), where glibc also takes
  // 〜 ‖ − ¢ £ ¬, and even — ¥ ‾ as look-alikes.
  const auto decoded = cp932::Decode("\x80");
  EXPECT_TRUE(decoded.valid);
  EXPECT_EQ(decoded.text, "\xC2\x80");
  struct Case {
    std::string utf8;
    std::string expected;  // "?" when Windows lacks the character
  };
  const Case cases[] = {
      {"\xC2\x80", "\x80"},                                         // U+0080
      {"～", "\x81\x60"}, {"∥", "\x81\x61"}, {"－", "\x81\x7C"},
      {"￠", "\x81\x91"}, {"￡", "\x81\x92"}, {"￢", "\x81\xCA"},
      {"〜", "?"},        {"‖", "?"},        {"−", "?"},  // U+301C, U+2016, U+2212
      {"¢", "?"},         {"£", "?"},         {"¬", "?"},
      {"—", "?"},         {"¥", "?"},         {"‾", "?"},  // U+2014, U+00A5, U+203E
  };
  for (const auto& c : cases) {
    const auto encoded = cp932::Encode("a" + c.utf8 + "b");
    EXPECT_EQ(encoded.valid, c.expected != "?") << c.utf8;
    EXPECT_EQ(encoded.text, "a" + c.expected + "b") << c.utf8;
  }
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
