// Race type, grade, weekday, weight rule, sex, race class and circled numbers.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "Cp932WidthCheck.h"
#include "keiba/CodeTables.h"

namespace {

using namespace KeibaFunc;

// One code and its expected names, one for each style, in the same order as the style array it is
// tested with.
template <size_t N>
struct Row {
  std::string_view code;
  std::array<std::string_view, N> names;
};

constexpr std::array<int, 5> kRaceTypeStyles = {2, 4, 6, 8, 9};
// Expected CP932 byte widths, paired index by index with kRaceTypeStyles: style 9 must fill 25
// bytes.
constexpr std::array<size_t, 5> kRaceTypeWidths = {4, 8, 12, 16, 25};

// In style 2, codes 18 and 19 give the same names as 13 and 14, so only the longer styles tell a
// steeplechase apart.
constexpr Row<5> kRaceTypes[] = {
    {"11", {"２歳", "サラ２歳", "サラ系２歳　", "サラ系２歳　　　", "サラブレット系2歳　　　　"}},
    {"12", {"３歳", "サラ３歳", "サラ系３歳　", "サラ系３歳　　　", "サラブレット系3歳　　　　"}},
    {"13", {"３上", "サラ３上", "サラ系３歳上", "サラ系３歳以上　", "サラブレット系3歳以上　　"}},
    {"14", {"４上", "サラ４上", "サラ系４歳上", "サラ系４歳以上　", "サラブレット系4歳以上　　"}},
    {"18", {"３上", "障害３上", "障害３歳上　", "サラ障害３歳以上", "サラブレット系障害3歳以上"}},
    {"19", {"４上", "障害４上", "障害４歳上　", "サラ障害４歳以上", "サラブレット系障害4歳以上"}},
    {"21", {"２歳", "アラ２歳", "アラ系２歳　", "アラブ系２歳　　", "アラブ系2歳　　　　　　　"}},
    {"22", {"３歳", "アラ３歳", "アラ系３歳　", "アラブ系３歳　　", "アラブ系3歳　　　　　　　"}},
    {"23", {"３上", "アラ３上", "アラ系３歳上", "アラブ系３歳以上", "アラブ系3歳以上　　　　　"}},
    {"24", {"４上", "アラ４上", "アラ系４歳上", "アラブ系４歳以上", "アラブ系4歳以上　　　　　"}},
};

TEST(RaceTypeName, EveryCodeInEveryStyle) {
  for (const auto& row : kRaceTypes) {
    for (size_t i = 0; i < kRaceTypeStyles.size(); ++i) {
      EXPECT_EQ(RaceTypeName(row.code, kRaceTypeStyles[i]), row.names[i])
          << row.code << " style " << kRaceTypeStyles[i];
    }
  }
}

TEST(RaceTypeName, UnknownCodeGivesFullWidthSpacesOfTheStyleWidth) {
  const std::string_view other[] = {
      "　　　　", "　　　　", "　　　　　　", "　　　　　　　　", "　　　　　　　　　　　　 "};
  // A code must match exactly: "1", "011" and "11 " are unknown even though "11" is known.
  for (std::string_view code : {"15", "20", "00", "1", "011", "11 ", ""}) {
    for (size_t i = 0; i < kRaceTypeStyles.size(); ++i) {
      EXPECT_EQ(RaceTypeName(code, kRaceTypeStyles[i]), other[i])
          << '"' << code << "\" style " << kRaceTypeStyles[i];
    }
  }
}

// Both the known names and the fallback for an unknown code are held to the byte width of their
// style, apart from the one noted exception.
TEST(RaceTypeName, EveryValueHasTheWidthOfItsStyle) {
  for (size_t i = 0; i < kRaceTypeStyles.size(); ++i) {
    for (const auto& row : kRaceTypes) {
      EXPECT_TRUE(HasCp932Width(RaceTypeName(row.code, kRaceTypeStyles[i]), kRaceTypeWidths[i]));
    }
    // Style 2's unknown value is 8 bytes wide, twice the style's width.
    const size_t otherWidth = kRaceTypeStyles[i] == 2 ? 8 : kRaceTypeWidths[i];
    EXPECT_TRUE(HasCp932Width(RaceTypeName("99", kRaceTypeStyles[i]), otherWidth));
  }
}

constexpr std::array<int, 4> kGradeStyles = {1, 2, 8, 9};

// Style 2 gives empty text for D, E and every unknown code, so only styles 1, 8 and 9 keep a fixed
// width.
constexpr Row<4> kGrades[] = {
    {"A", {"G1   ", "G1", "G1 ", "G1(平地競走)　　　"}},
    {"B", {"G2   ", "G2", "G2 ", "G2(平地競走)　　　"}},
    {"C", {"G3   ", "G3", "G3 ", "G3(平地競走)　　　"}},
    {"D", {"重賞 ", "", "重 ", "ｸﾞﾚｰﾄﾞのない重賞　"}},
    {"E", {"特別 ", "", "特 ", "重賞以外の特別競走"}},
    {"F", {"JG1  ", "JG1", "JG1", "JG1(障害競走)　　 "}},
    {"G", {"JG2  ", "JG2", "JG2", "JG2(障害競走)　　 "}},
    {"H", {"JG3  ", "JG3", "JG3", "JG3(障害競走)　　 "}},
    {"L", {"List ", "LST", "LST", "リステッド　　　　"}},
    // Unknown grades, including the lower-case form of a known one.
    {"I", {"　　 ", "", "　 ", "　　　　　　　　　"}},
    {"a", {"　　 ", "", "　 ", "　　　　　　　　　"}},
    {"AA", {"　　 ", "", "　 ", "　　　　　　　　　"}},
    {"", {"　　 ", "", "　 ", "　　　　　　　　　"}},
};

TEST(GradeName, EveryCodeInEveryStyle) {
  for (const auto& row : kGrades) {
    for (size_t i = 0; i < kGradeStyles.size(); ++i) {
      EXPECT_EQ(GradeName(row.code, kGradeStyles[i]), row.names[i])
          << '"' << row.code << "\" style " << kGradeStyles[i];
    }
  }
}

// Style 2 is left out because its names range from empty text to three characters.
TEST(GradeName, PaddedStylesKeepTheirWidth) {
  const std::pair<int, size_t> padded[] = {{1, 5}, {8, 3}, {9, 18}};
  for (const auto& [style, width] : padded) {
    for (const auto& row : kGrades) {
      EXPECT_TRUE(HasCp932Width(GradeName(row.code, style), width)) << row.code;
    }
  }
}

// Styles 1 to 3 and style 4 read the same number differently: 1 is Saturday in the first three but
// Monday in style 4, and style 4 gives empty text for 0 and 8.
TEST(WeekdayName, EveryCodeInEveryStyleReadAsNumber) {
  constexpr Row<4> kWeekdays[] = {
      {"0", {"　", "　　", "　　　", ""}},
      {"1", {"土", "土曜", "土曜日", "月曜日"}},
      {"2", {"日", "日曜", "日曜日", "火曜日"}},
      {"3", {"祝", "祝日", "祝日　", "水曜日"}},
      {"4", {"月", "月曜", "月曜日", "木曜日"}},
      {"5", {"火", "火曜", "火曜日", "金曜日"}},
      {"6", {"水", "水曜", "水曜日", "土曜日"}},
      {"7", {"木", "木曜", "木曜日", "日曜日"}},
      {"8", {"金", "金曜", "金曜日", ""}},
      {"9", {"", "", "", ""}},
      {"10", {"", "", "", ""}},
      // Leading zeros and blanks do not change the number; no digits reads 0.
      {"01", {"土", "土曜", "土曜日", "月曜日"}},
      {" 7", {"木", "木曜", "木曜日", "日曜日"}},
      {"008", {"金", "金曜", "金曜日", ""}},
      {"", {"　", "　　", "　　　", ""}},
      {"x", {"　", "　　", "　　　", ""}},
  };
  for (const auto& row : kWeekdays) {
    for (int style = 1; style <= 4; ++style) {
      EXPECT_EQ(WeekdayName(row.code, style), row.names[style - 1])
          << '"' << row.code << "\" style " << style;
    }
  }
}

// Style 3 is unknown to RaceTypeName even though styles 2 and 4 are known, and style 4 is unknown
// to GradeName though WeekdayName accepts it.
TEST(CodeTables, UnknownStyleGivesEmptyTextEvenForUnknownCodes) {
  for (int style : {-1, 0, 3, 5, 7, 10}) {
    EXPECT_EQ(RaceTypeName("11", style), "") << style;
    EXPECT_EQ(RaceTypeName("99", style), "") << style;
  }
  for (int style : {-1, 0, 3, 4, 7, 10}) {
    EXPECT_EQ(GradeName("A", style), "") << style;
    EXPECT_EQ(GradeName("Z", style), "") << style;
  }
  for (int style : {-1, 0, 5, 9}) {
    EXPECT_EQ(WeekdayName("1", style), "") << style;
    EXPECT_EQ(WeekdayName("0", style), "") << style;
  }
}

// Unlike weekday codes, weight rule and sex codes are matched as exact text, so "01" and " 1" give
// empty text.
TEST(CodeTables, TextCodesOfWeightRuleAndSex) {
  const std::pair<std::string_view, std::string_view> weights[] = {
      {"1", "ﾊﾝﾃﾞ"}, {"2", "別定"}, {"3", "馬齢"}, {"4", "定量"},
      {"0", ""},     {"5", ""},     {"01", ""},   {" 1", ""},   {"", ""},
  };
  for (const auto& [code, name] : weights) EXPECT_EQ(WeightTypeName(code), name) << code;
  const std::pair<std::string_view, std::string_view> sexes[] = {
      {"1", "牡"}, {"2", "牝"}, {"3", "ｾﾝ"}, {"0", ""}, {"4", ""}, {"01", ""}, {"", ""},
  };
  for (const auto& [code, name] : sexes) EXPECT_EQ(SexName(code), name) << code;
  // The gelding mark is half-width katakana: two bytes on the race card.
  EXPECT_TRUE(HasCp932Width(SexName("3"), 2));
  // Four half-width katakana take four bytes, one per character.
  EXPECT_TRUE(HasCp932Width(WeightTypeName("1"), 4));
}

// The class code is read as a number, so "005", "5" and "  5" give the same name, while unlisted
// numbers, blanks and non-digits give empty text.
TEST(RaceClassName, EveryCodeReadAsNumber) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"005", "1勝ｸﾗｽ"}, {"5", "1勝ｸﾗｽ"},  {"  5", "1勝ｸﾗｽ"}, {"010", "2勝ｸﾗｽ"},
      {"016", "3勝ｸﾗｽ"}, {"100", "1億下"}, {"701", "新馬"},    {"702", "未出走"},
      {"703", "未勝利"}, {"999", "オープン"}, {"000", ""},      {"   ", ""},
      {"004", ""},       {"704", ""},      {"998", ""},        {"abc", ""},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(RaceClassName(code), name) << code;
}

TEST(CircledNumber, OneToEighteenAreCircledAndEverythingElseADash) {
  const std::string_view circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨",
                                      "⑩", "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱"};
  for (int n = 1; n <= 18; ++n) {
    EXPECT_EQ(CircledNumber(std::to_string(n)), circled[n - 1]) << n;
    // Each circled number takes two CP932 bytes, the width of one full-width character.
    EXPECT_TRUE(HasCp932Width(CircledNumber(std::to_string(n)), 2)) << n;
  }
  // As with the other numeric codes, a leading zero or blank does not change the number.
  EXPECT_EQ(CircledNumber("07"), "⑦");
  EXPECT_EQ(CircledNumber(" 7"), "⑦");
  const std::string dash = CircledNumber("19");
  EXPECT_EQ(cp932::FromUtf8(dash), "\x81\x7C");  // the full-width hyphen-minus of CP932
  // Zero, a negative, anything past 18, blank text or a non-digit all fall back to the same dash.
  for (std::string_view text : {"00", "0", "", "  ", "-1", "99", "x1"}) {
    EXPECT_EQ(CircledNumber(text), dash) << '"' << text << '"';
  }
}

}  // namespace
