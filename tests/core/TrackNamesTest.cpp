/*
 * Checks TrackName and TrackShortName against the table of track codes below. Each code must give
 * its full and short name, every short name must be exactly six CP932 columns wide, and every full
 * name must encode to CP932. Codes are read as numbers, and codes outside the table give empty
 * text.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "Cp932WidthCheck.h"
#include "keiba/CodeTables.h"

namespace {

using KeibaFunc::TrackName;
using KeibaFunc::TrackShortName;

struct Track {
  std::string_view code;
  std::string_view name;
  std::string_view shortName;
};

constexpr Track kTracks[] = {
    {"10", "芝 直線", "芝直線"},
    {"11", "芝 左回り", "芝左　"},
    {"12", "芝 左回り 外回り", "芝左外"},
    {"13", "芝 左回り 内→外回り", "芝左　"},
    {"14", "芝 左回り 外→内回り", "芝左　"},
    {"15", "芝 左回り 内２周", "芝左内"},
    {"16", "芝 左回り 外２周", "芝左外"},
    {"17", "芝 右回り", "芝右　"},
    {"18", "芝 右回り 外回り", "芝右外"},
    {"19", "芝 右回り 内→外回り", "芝右　"},
    {"20", "芝 右回り 外→内回り", "芝右　"},
    {"21", "芝 右回り 内２周", "芝右内"},
    {"22", "芝 右回り 外２周", "芝右外"},
    {"23", "ﾀﾞｰﾄ 左回り", "ダ左　"},
    {"24", "ﾀﾞｰﾄ 右回り", "ダ右　"},
    {"25", "ﾀﾞｰﾄ 左回り 内回り", "ダ左内"},
    {"26", "ﾀﾞｰﾄ 右回り 外回り", "ダ右外"},
    {"27", "ｻﾝﾄﾞ 左回り", "ｻﾝﾄﾞ左"},
    {"28", "ｻﾝﾄﾞ 右回り", "ｻﾝﾄﾞ右"},
    {"29", "ﾀﾞｰﾄ 直線", "ダ直線"},
    {"51", "障害 芝　襷", "障害　"},
    {"52", "障害 芝→ﾀﾞｰﾄ", "障害　"},
    {"53", "障害 芝　左", "障害　"},
    {"54", "障害 芝", "障害　"},
    {"55", "障害 芝 外回り", "障害　"},
    {"56", "障害 芝 外→内回り", "障害　"},
    {"57", "障害 芝 内→外回り", "障害　"},
    {"58", "障害 内２周", "障害　"},
    {"59", "障害 外２周", "障害　"},
};

TEST(TrackName, EveryCodeWithBothNames) {
  for (const auto& t : kTracks) {
    EXPECT_EQ(TrackName(t.code), t.name) << t.code;
    EXPECT_EQ(TrackShortName(t.code), t.shortName) << t.code;
    EXPECT_TRUE(HasCp932Width(TrackShortName(t.code), 6)) << t.code;
    EXPECT_TRUE(cp932::Encode(TrackName(t.code)).valid) << t.code;
  }
}

TEST(TrackName, CodeIsReadAsNumber) {
  // Leading zeros and blanks around the digits are ignored, so every one of these texts reads as
  // 11.
  for (std::string_view code : {"011", " 11", "11 ", "0011"}) {
    EXPECT_EQ(TrackName(code), "芝 左回り") << '"' << code << '"';
    EXPECT_EQ(TrackShortName(code), "芝左　") << '"' << code << '"';
  }
  // Codes in the gaps of the table, zero, and texts that are not numbers all give empty names.
  for (std::string_view code : {"30", "00", "09", "50", "60", "", "  ", "ab"}) {
    EXPECT_EQ(TrackName(code), "") << '"' << code << '"';
    EXPECT_EQ(TrackShortName(code), "") << '"' << code << '"';
  }
}

}  // namespace
