#include <gtest/gtest.h>

#include <string>

#include "keiba/Cp932.h"
#include "keiba/TextUtil.h"

namespace {

using namespace KeibaFunc;

TEST(TextUtil, StripFullWidthSpacesRemovesOnlyThem) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"日本ダービー　　　　", "日本ダービー"},
      {"有馬　記念", "有馬記念"},
      {"　頭", "頭"},
      {"G1 Race ", "G1 Race "},  // half-width blanks stay
      {"　　", ""},
      {"", ""},
      // U+3000 between characters whose bytes (E3 80 xx) resemble it
      {"\xE3\x80\x81\xE3\x80\x80\xE3\x80\x82", "\xE3\x80\x81\xE3\x80\x82"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripFullWidthSpaces(c.text), c.expected) << c.text;
    EXPECT_EQ(StripFullWidthSpacesCp932(cp932::FromUtf8(c.text)), cp932::FromUtf8(c.expected))
        << c.text;
  }
}

TEST(TextUtil, Cp932StripWalksWholeCharacters) {
  // "メ" is 83 81, so "メ@" holds the bytes 81 40 across two characters.
  const std::string tricky = cp932::FromUtf8("アメ@リカ　メ@");
  EXPECT_EQ(StripFullWidthSpacesCp932(tricky), cp932::FromUtf8("アメ@リカメ@"));
  // A lone lead byte at the end is kept, not read past.
  EXPECT_EQ(StripFullWidthSpacesCp932("AB\x81"), "AB\x81");
  EXPECT_EQ(StripFullWidthSpacesCp932("A\x81\x40" "B\x81"), "AB\x81");
}

TEST(TextUtil, TrimBlanksDropsOnlyTheEnds) {
  EXPECT_EQ(TrimBlanks("  天皇賞 (春)  "), "天皇賞 (春)");
  EXPECT_EQ(TrimBlanks("\t\r\n x \r\n"), "x");
  EXPECT_EQ(TrimBlanks("　名　"), "　名　");  // full-width spaces are not blanks here
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks(""), "");
}

}  // namespace
