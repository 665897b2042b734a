// Race symbol codes: three characters, each choosing one part of the condition
// text (entry prefix, sex restriction, rider or entry suffix).
#include "keiba/CodeTableRows.h"
#include "keiba/CodeTables.h"

namespace KeibaFunc {

namespace {

using codetable::FindRow;
using codetable::PadWithFullWidthSpaces;
using codetable::Row;

constexpr size_t kSymbolWidth = 24;

// Only these combinations occur; any other code is shown as blanks rather than
// as a text assembled from parts that never go together.
constexpr std::string_view kKnownCodes[] = {
    "001", "002", "003", "004", "020", "021", "023", "024", "030", "031", "033", "034",
    "040", "041", "043", "044", "A00", "A01", "A02", "A03", "A04", "A10", "A11", "A13",
    "A14", "A20", "A21", "A23", "A24", "A30", "A31", "A33", "A34", "A40", "A41", "B00",
    "B01", "B03", "B04", "C00", "C01", "C03", "C04", "D00", "D01", "D03", "E00", "E01",
    "E03", "F00", "F01", "F03", "F04", "G00", "G01", "G03", "H00", "H01", "I00", "I01",
    "I03", "J00", "J01", "K00", "K01", "K03", "L00", "L01", "L03", "M00", "M01", "M03",
    "M04", "N00", "N01", "N03", "N04", "N20", "N21", "N23", "N24", "N30", "N31", "N40",
    "N41", "N44",
};

constexpr Row<char, 1> kPrefixes[] = {
    {'0', {""}},
    {'A', {"(混合)"}},
    {'B', {"(父)"}},
    {'C', {"(市)"}},
    {'D', {"(抽)"}},
    {'E', {"[抽]"}},
    {'F', {"(市)(抽)"}},
    {'G', {"(抽)関西配布馬"}},
    {'H', {"(抽)関東配布馬"}},
    {'I', {"[抽]関西配布馬"}},
    {'J', {"[抽]関東配布馬"}},
    {'K', {"(市)(抽)関西配布馬"}},
    {'L', {"(市)(抽)関東配布馬"}},
    {'M', {"九州産馬"}},
    {'N', {"(国際)"}},
};

constexpr Row<char, 1> kSexParts[] = {
    {'0', {""}}, {'1', {"牡"}}, {'2', {"牝"}}, {'3', {"牡・ｾﾝ"}}, {'4', {"牡・牝"}},
};

// The second name is the suffix as written after a prefix or sex part.
constexpr Row<char, 2> kSuffixes[] = {
    {'0', {"", ""}},
    {'1', {"(指定)", "(指定)"}},
    {'2', {"若手騎手", "・若手騎手"}},
    {'3', {"[指定]", "[指定]"}},
    {'4', {"(特指)", "(特指)"}},
};

}  // namespace

std::string RaceSymbolName(std::string_view code) {
  bool known = false;
  for (std::string_view listed : kKnownCodes) known = known || listed == code;
  // Every listed code has a part for each of its characters.
  const auto* prefix = known ? FindRow(kPrefixes, code[0]) : nullptr;
  const auto* sex = known ? FindRow(kSexParts, code[1]) : nullptr;
  const auto* suffix = known ? FindRow(kSuffixes, code[2]) : nullptr;
  if (!prefix || !sex || !suffix) return PadWithFullWidthSpaces("", kSymbolWidth);

  std::string text(prefix->names[0]);
  text += sex->names[0];
  text += suffix->names[text.empty() ? 0 : 1];
  return PadWithFullWidthSpaces(text, kSymbolWidth);
}

}  // namespace KeibaFunc
