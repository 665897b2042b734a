/*
 * Checks RaceSymbolName against the full table of race condition codes. Each listed code must give
 * its text followed by full-width spaces, for exactly 24 CP932 bytes. Spelled-out examples pin the
 * padding, and any code outside the table gives twelve full-width spaces.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "Cp932WidthCheck.h"
#include "keiba/CodeTables.h"

namespace {

using KeibaFunc::RaceSymbolName;

// U+3000 takes three bytes in the UTF-8 source but two in CP932, so twelve of them fill the 24
// bytes.
constexpr std::string_view kFullWidthSpace = "\u3000";
constexpr std::string_view kTwelveFullWidthSpaces =
    "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000";

struct Symbol {
  std::string_view code;
  std::string_view text;  // before the padding
};

// Every recognised code with its condition text.
constexpr Symbol kSymbols[] = {
    {"001", "(指定)"}, {"002", "若手騎手"}, {"003", "[指定]"}, {"004", "(特指)"}, {"020", "牝"},
    {"021", "牝(指定)"}, {"023", "牝[指定]"}, {"024", "牝(特指)"}, {"030", "牡・ｾﾝ"}, {"031", "牡・ｾﾝ(指定)"},
    {"033", "牡・ｾﾝ[指定]"}, {"034", "牡・ｾﾝ(特指)"}, {"040", "牡・牝"}, {"041", "牡・牝(指定)"},
    {"043", "牡・牝[指定]"}, {"044", "牡・牝(特指)"}, {"A00", "(混合)"}, {"A01", "(混合)(指定)"},
    {"A02", "(混合)・若手騎手"}, {"A03", "(混合)[指定]"}, {"A04", "(混合)(特指)"}, {"A10", "(混合)牡"},
    {"A11", "(混合)牡(指定)"}, {"A13", "(混合)牡[指定]"}, {"A14", "(混合)牡(特指)"}, {"A20", "(混合)牝"},
    {"A21", "(混合)牝(指定)"}, {"A23", "(混合)牝[指定]"}, {"A24", "(混合)牝(特指)"}, {"A30", "(混合)牡・ｾﾝ"},
    {"A31", "(混合)牡・ｾﾝ(指定)"}, {"A33", "(混合)牡・ｾﾝ[指定]"}, {"A34", "(混合)牡・ｾﾝ(特指)"},
    {"A40", "(混合)牡・牝"}, {"A41", "(混合)牡・牝(指定)"}, {"B00", "(父)"}, {"B01", "(父)(指定)"},
    {"B03", "(父)[指定]"}, {"B04", "(父)(特指)"}, {"C00", "(市)"}, {"C01", "(市)(指定)"},
    {"C03", "(市)[指定]"}, {"C04", "(市)(特指)"}, {"D00", "(抽)"}, {"D01", "(抽)(指定)"},
    {"D03", "(抽)[指定]"}, {"E00", "[抽]"}, {"E01", "[抽](指定)"}, {"E03", "[抽][指定]"},
    {"F00", "(市)(抽)"}, {"F01", "(市)(抽)(指定)"}, {"F03", "(市)(抽)[指定]"}, {"F04", "(市)(抽)(特指)"},
    {"G00", "(抽)関西配布馬"}, {"G01", "(抽)関西配布馬(指定)"}, {"G03", "(抽)関西配布馬[指定]"}, {"H00", "(抽)関東配布馬"},
    {"H01", "(抽)関東配布馬(指定)"}, {"I00", "[抽]関西配布馬"}, {"I01", "[抽]関西配布馬(指定)"},
    {"I03", "[抽]関西配布馬[指定]"}, {"J00", "[抽]関東配布馬"}, {"J01", "[抽]関東配布馬(指定)"},
    {"K00", "(市)(抽)関西配布馬"}, {"K01", "(市)(抽)関西配布馬(指定)"}, {"K03", "(市)(抽)関西配布馬[指定]"},
    {"L00", "(市)(抽)関東配布馬"}, {"L01", "(市)(抽)関東配布馬(指定)"}, {"L03", "(市)(抽)関東配布馬[指定]"},
    {"M00", "九州産馬"}, {"M01", "九州産馬(指定)"}, {"M03", "九州産馬[指定]"}, {"M04", "九州産馬(特指)"},
    {"N00", "(国際)"}, {"N01", "(国際)(指定)"}, {"N03", "(国際)[指定]"}, {"N04", "(国際)(特指)"},
    {"N20", "(国際)牝"}, {"N21", "(国際)牝(指定)"}, {"N23", "(国際)牝[指定]"}, {"N24", "(国際)牝(特指)"},
    {"N30", "(国際)牡・ｾﾝ"}, {"N31", "(国際)牡・ｾﾝ(指定)"}, {"N40", "(国際)牡・牝"}, {"N41", "(国際)牡・牝(指定)"},
    {"N44", "(国際)牡・牝(特指)"},
};

// True when rest is made of full-width spaces only.
bool IsFullWidthPadding(std::string_view rest) {
  while (rest.starts_with(kFullWidthSpace)) rest.remove_prefix(kFullWidthSpace.size());
  return rest.empty();
}

TEST(RaceSymbolName, EveryCodeGivesItsTextPaddedToTwentyFourBytes) {
  for (const auto& s : kSymbols) {
    const std::string name = RaceSymbolName(s.code);
    EXPECT_TRUE(name.starts_with(s.text)) << s.code << ": " << name;
    // The padding check starts right after the text's UTF-8 bytes, so anything other than
    // full-width spaces there fails.
    EXPECT_TRUE(IsFullWidthPadding(std::string_view(name).substr(s.text.size())))
        << s.code << ": " << name;
    // Width example: "(指定)" is two one-byte parentheses plus two two-byte kanji, 6 bytes, so nine
    // full-width spaces (18 bytes) bring it to 24.
    EXPECT_TRUE(HasCp932Width(name, 24)) << s.code;
  }
}

TEST(RaceSymbolName, ExamplesWithTheirPadding) {
  // "(市)(抽)関西配布馬(指定)" is 4 + 4 + 10 + 6 = 24 bytes already, so it has no padding. Half-width
  // katakana such as ｾﾝ count one byte each.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"001", "(指定)　　　　　　　　　"},
      {"A02", "(混合)・若手騎手　　　　"},
      {"002", "若手騎手　　　　　　　　"},
      {"N44", "(国際)牡・牝(特指)　　　"},
      {"K01", "(市)(抽)関西配布馬(指定)"},
      {"L03", "(市)(抽)関東配布馬[指定]"},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(RaceSymbolName(code), name) << code;
}

TEST(RaceSymbolName, UnlistedCodesGiveTwelveFullWidthSpaces) {
  // "N42" and "005" are made of known parts but are not recognised codes.
  for (std::string_view code : {"000", "N42", "005", "A44", "D04", "a00", "n44", "Z00", "A0",
                                "A000", " A0", "", "0"}) {
    EXPECT_EQ(RaceSymbolName(code), kTwelveFullWidthSpaces) << '"' << code << '"';
  }
}

}  // namespace
