/*
 * Pins the output of KeibaFunc::CourseName and CourseRegionName against fixed tables. It checks
 * each code's two-character name, sample values in every style and the CP932 byte width each style
 * must fill. It also checks blank and repeated entries, exact code matching and unknown styles.
 * Widths are measured with HasCp932Width, so every value must also encode in CP932. kShortNames
 * also serves as the list of known codes that the width, blank and region tests loop over.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "Cp932WidthCheck.h"
#include "keiba/CodeTables.h"

namespace {

using KeibaFunc::CourseName;
using KeibaFunc::CourseRegionName;

// One code and its expected name, both views into string literals so the table can be constexpr.
struct CodeName {
  std::string_view code;
  std::string_view name;
};

// The two-character names name the day files, so every one is pinned here.
constexpr CodeName kShortNames[] = {
    {"01", "札幌"}, {"02", "函館"}, {"03", "福島"}, {"04", "新潟"}, {"05", "東京"},
    {"06", "中山"}, {"07", "中京"}, {"08", "京都"}, {"09", "阪神"}, {"10", "小倉"},
    {"30", "門別"}, {"31", "北見"}, {"32", "岩見"}, {"33", "帯広"}, {"34", "旭川"},
    {"35", "盛岡"}, {"36", "水沢"}, {"37", "上山"}, {"38", "三条"}, {"39", "足利"},
    {"40", "宇都"}, {"41", "高崎"}, {"42", "浦和"}, {"43", "船橋"}, {"44", "大井"},
    {"45", "川崎"}, {"46", "金沢"}, {"47", "笠松"}, {"48", "名古"}, {"49", "紀三"},
    {"50", "園田"}, {"51", "姫路"}, {"52", "益田"}, {"53", "福山"}, {"54", "高知"},
    {"55", "佐賀"}, {"56", "荒尾"}, {"57", "中津"}, {"58", "札幌"}, {"59", "函館"},
    {"60", "新潟"}, {"61", "中京"}, {"A0", "他外"}, {"A2", "日本"}, {"A4", "アメ"},
    {"A6", "イギ"}, {"A8", "フラ"}, {"B0", "イン"}, {"B2", "アイ"}, {"B4", "ニュ"},
    {"B6", "オー"}, {"B8", "カナ"}, {"C0", "イタ"}, {"C2", "ドイ"}, {"C4", "    "},
    {"C5", "オマ"}, {"C6", "イラ"}, {"C7", "ア首"}, {"C8", "シリ"}, {"D0", "スウ"},
    {"D2", "ハン"}, {"D4", "ポル"}, {"D6", "ロシ"}, {"D8", "ウル"}, {"E0", "ペル"},
    {"E2", "アル"}, {"E4", "ブラ"}, {"E6", "ベル"}, {"E8", "トル"}, {"F0", "韓国"},
    {"F1", "中国"}, {"F2", "チリ"}, {"F4", "    "}, {"F6", "    "}, {"F8", "パナ"},
    {"G0", "香港"}, {"G2", "スペ"}, {"G4", "    "}, {"G6", "    "}, {"G8", "    "},
    {"H0", "西独"}, {"H2", "南ア"}, {"H4", "スイ"}, {"H6", "モナ"}, {"H8", "フィ"},
    {"I0", "プエ"}, {"I2", "コロ"}, {"I4", "チェ"}, {"I6", "チェ"}, {"I8", "スロ"},
    {"J0", "エク"}, {"J2", "ギリ"}, {"J4", "マレ"}, {"J6", "メキ"}, {"J8", "モロ"},
    {"K0", "パキ"}, {"K2", "ポー"}, {"K4", "パラ"}, {"K6", "サウ"}, {"K8", "キプ"},
    {"L0", "タイ"}, {"L2", "ウク"}, {"L4", "ベネ"}, {"L6", "ユー"}, {"L8", "デン"},
    {"M0", "シン"}, {"M2", "澳門"}, {"M4", "墺国"}, {"M6", "約  "}, {"M8", "華  "},
    {"N0", "東ド"}, {"N2", "バレ"},
};

// A CourseName style number and the CP932 byte width that every value of that style must have.
struct StyleWidth {
  int style;
  size_t width;
};

// These five styles are the known ones; any other gives empty text. Style 9 is 20 bytes, which is
// ten full-width characters, as in the five-character name plus five padding spaces below.
constexpr StyleWidth kStyles[] = {{0, 6}, {1, 2}, {2, 4}, {3, 6}, {9, 20}};

// U+3000 is three bytes in UTF-8, so the trim removes kFullWidthSpace.size() bytes at a time
// rather than one.
constexpr std::string_view kFullWidthSpace = "\u3000";

// The text without the full-width spaces at its end.
std::string_view TrimFullWidthPadding(std::string_view text) {
  while (text.ends_with(kFullWidthSpace)) text.remove_suffix(kFullWidthSpace.size());
  return text;
}

// True when only ASCII spaces are left after trimming the full-width padding. An empty text also
// counts as blank, since find_first_not_of returns npos on it.
bool IsBlank(std::string_view text) {
  text = TrimFullWidthPadding(text);
  return text.find_first_not_of(' ') == std::string_view::npos;
}

TEST(CourseName, TwoCharacterNameOfEveryCode) {
  for (const auto& c : kShortNames) EXPECT_EQ(CourseName(c.code, 2), c.name) << c.code;
}

TEST(CourseName, ExamplesInEveryStyle) {
  struct Case {
    std::string_view code;
    int style;
    std::string_view expected;
  };
  const Case cases[] = {
      {"05", 0, "東京  "}, {"05", 1, "東"}, {"05", 3, "東京  "},
      {"05", 9, "東京競馬場　　　　　"},
      {"48", 0, "名古屋"}, {"48", 1, "古"}, {"48", 3, "名古屋"},
      {"48", 9, "名古屋競馬場　　　　"},
      {"A4", 0, "ｱﾒﾘｶ  "}, {"A4", 1, "米"}, {"A4", 3, "アメリ"},
      {"A4", 9, "アメリカ　　　　　　"},
      {"C7", 0, "ｱﾗﾌﾞ首"}, {"C7", 1, "首"}, {"C7", 3, "アラブ"},
      {"C7", 9, "アラブ首長国連邦　　"},
      {"99", 0, "      "}, {"99", 1, "  "}, {"99", 2, "    "}, {"99", 3, "      "},
      // The table's own "other" value: six blanks, not the style's width.
      {"99", 9, "      "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CourseName(c.code, c.style), c.expected) << c.code << " style " << c.style;
  }
}

// For each style, the name of every known code must encode to exactly that style's width. Code 99
// is checked too, except in style 9, where it gives six blanks instead of twenty bytes.
TEST(CourseName, EveryValueHasTheWidthOfItsStyle) {
  for (const auto& style : kStyles) {
    for (const auto& c : kShortNames) {
      EXPECT_TRUE(HasCp932Width(CourseName(c.code, style.style), style.width))
          << c.code << " style " << style.style;
    }
    if (style.style != 9) EXPECT_TRUE(HasCp932Width(CourseName("99", style.style), style.width));
  }
}

// A code whose two-character name is blank must be blank in all five styles, and a code with a
// name must be blank in none of them.
TEST(CourseName, CodesWithoutNameAreBlankInEveryStyleAndOthersNever) {
  for (const auto& c : kShortNames) {
    const bool blankCode = IsBlank(c.name);
    for (const auto& style : kStyles) {
      EXPECT_EQ(IsBlank(CourseName(c.code, style.style)), blankCode)
          << c.code << " style " << style.style;
    }
  }
}

// Codes 58 to 61 must give the same text as 01, 02, 04 and 07 in every style, not only in style 2.
TEST(CourseName, LocalCodesOfOrganiserCoursesRepeatTheirNames) {
  const std::pair<std::string_view, std::string_view> pairs[] = {
      {"58", "01"}, {"59", "02"}, {"60", "04"}, {"61", "07"}};
  for (const auto& [local, organiser] : pairs) {
    for (const auto& style : kStyles) {
      EXPECT_EQ(CourseName(local, style.style), CourseName(organiser, style.style))
          << local << " style " << style.style;
    }
  }
}

TEST(CourseName, FullNamesOfCoursesEndInRacecourseAndCountriesDoNot) {
  for (const auto& c : kShortNames) {
    const std::string full = CourseName(c.code, 9);
    // Codes led by a digit count as courses and letter-led codes as countries. So 05 must end in
    // the suffix and A4 must not.
    const bool course = c.code[0] >= '0' && c.code[0] <= '9';
    EXPECT_EQ(TrimFullWidthPadding(full).ends_with("競馬場"), course) << c.code;
    // Style 9 pads only with full-width spaces, so no ASCII space may appear anywhere in the
    // value.
    EXPECT_EQ(full.find(' '), std::string::npos) << "padding is full-width: " << c.code;
  }
}

// Lookup is exact and case-sensitive. A lower-case letter, a missing or extra zero, a space, a
// single character or an empty code all fall back to the style's blanks: four in style 2 and six
// in style 0.
TEST(CourseName, CodeMustMatchExactly) {
  EXPECT_EQ(CourseName("K8", 2), "キプ");
  for (std::string_view code : {"k8", "a4", "5", " 5", "005", "05 ", "", "C"}) {
    EXPECT_EQ(CourseName(code, 2), "    ") << '"' << code << '"';
    EXPECT_EQ(CourseName(code, 0), "      ") << '"' << code << '"';
  }
}

// A style outside 0 to 3 and 9 gives empty text whatever the code, even 99, which otherwise has
// blanks in every style.
TEST(CourseName, UnknownStyleGivesEmptyText) {
  for (int style : {-1, 4, 5, 8, 10, 92}) {
    EXPECT_EQ(CourseName("05", style), "") << style;
    EXPECT_EQ(CourseName("99", style), "") << style;
  }
}

TEST(CourseRegionName, OrganiserCoursesGiveTheirNames) {
  const CodeName cases[] = {
      {"01", "札幌  "}, {"02", "函館  "}, {"03", "福島  "}, {"04", "新潟  "}, {"05", "東京  "},
      {"06", "中山  "}, {"07", "中京  "}, {"08", "京都  "}, {"09", "阪神  "}, {"10", "小倉  "},
  };
  for (const auto& c : cases) EXPECT_EQ(CourseRegionName(c.code), c.name) << c.code;
}

// std::to_string gives two digits for every number from 30 to 61, so the loop covers each local
// code. This includes 58 to 61, which repeat organiser names but still count as local here.
TEST(CourseRegionName, LocalAndOverseasCodesGiveTheirRegion) {
  for (int number = 30; number <= 61; ++number) {
    const std::string code = std::to_string(number);
    EXPECT_EQ(CourseRegionName(code), "地方  ") << code;
  }
  // C5 is left out: it has a name of its own, yet its region is six blanks, as
  // OtherCodesGiveSixBlanks checks.
  const std::string_view overseas[] = {
      "A0", "A2", "A4", "A6", "A8", "B0", "B2", "B4", "B6", "B8", "C0", "C2", "C4", "C6",
      "C7", "C8", "D0", "D2", "D4", "D6", "D8", "E0", "E2", "E4", "E6", "E8", "F0", "F1",
      "F2", "F4", "F6", "F8", "G0", "G2", "G4", "G6", "G8", "H0", "H2", "H4", "H6", "H8",
      "I0", "I2", "I4", "I6", "I8", "J0", "J2", "J4", "J6", "J8", "K0", "K2", "K4", "K6",
      "K8", "L0", "L2", "L4", "L6", "L8", "M0", "M2", "M4", "M6", "M8", "N0", "N2",
  };
  for (std::string_view code : overseas) EXPECT_EQ(CourseRegionName(code), "海外  ") << code;
}

TEST(CourseRegionName, OtherCodesGiveSixBlanks) {
  for (std::string_view code : {"C5", "99", "11", "29", "62", "k8", "5", "", "A1", "N4"}) {
    EXPECT_EQ(CourseRegionName(code), "      ") << '"' << code << '"';
  }
  // Whatever the region, the result is six CP932 bytes for every known code.
  for (const auto& c : kShortNames) EXPECT_TRUE(HasCp932Width(CourseRegionName(c.code), 6));
}

}  // namespace
