// Names of the race-condition codes shown in the race title and the CSV export:
// race type, grade, weight rule and race class.
#include "keiba/CodeTableRows.h"
#include "keiba/CodeTables.h"
#include "keiba/RecordField.h"

namespace KeibaFunc {

namespace {

using codetable::FindRow;
using codetable::Row;
using codetable::StyleColumn;

// Styles 2, 4, 6, 8, 9: 4, 8, 12, 16 and 25 bytes.
constexpr Row<std::string_view, 5> kRaceTypes[] = {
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

// Full-width spaces for an unknown type; in style 2 there are four of them
// (8 bytes), twice the style's width, as the table has always given it.
constexpr Row<std::string_view, 5> kRaceTypeOther = {
    "", {"　　　　", "　　　　", "　　　　　　", "　　　　　　　　", "　　　　　　　　　　　　 "}};

// Styles 1 (5 bytes), 2 (short, unpadded), 8 (3 bytes), 9 (18 bytes).
constexpr Row<std::string_view, 4> kGrades[] = {
    {"A", {"G1   ", "G1", "G1 ", "G1(平地競走)　　　"}},
    {"B", {"G2   ", "G2", "G2 ", "G2(平地競走)　　　"}},
    {"C", {"G3   ", "G3", "G3 ", "G3(平地競走)　　　"}},
    {"D", {"重賞 ", "", "重 ", "ｸﾞﾚｰﾄﾞのない重賞　"}},
    {"E", {"特別 ", "", "特 ", "重賞以外の特別競走"}},
    {"F", {"JG1  ", "JG1", "JG1", "JG1(障害競走)　　 "}},
    {"G", {"JG2  ", "JG2", "JG2", "JG2(障害競走)　　 "}},
    {"H", {"JG3  ", "JG3", "JG3", "JG3(障害競走)　　 "}},
    {"L", {"List ", "LST", "LST", "リステッド　　　　"}},
};

constexpr Row<std::string_view, 4> kGradeOther = {
    "", {"　　 ", "", "　 ", "　　　　　　　　　"}};

constexpr Row<std::string_view, 1> kWeightTypes[] = {
    {"1", {"ﾊﾝﾃﾞ"}},
    {"2", {"別定"}},
    {"3", {"馬齢"}},
    {"4", {"定量"}},
};

constexpr Row<int, 1> kRaceClasses[] = {
    {5, {"1勝ｸﾗｽ"}},  {10, {"2勝ｸﾗｽ"}}, {16, {"3勝ｸﾗｽ"}},  {100, {"1億下"}},
    {701, {"新馬"}}, {702, {"未出走"}}, {703, {"未勝利"}}, {999, {"オープン"}},
};

}  // namespace

std::string RaceTypeName(std::string_view code, int style) {
  const int column = StyleColumn(style, {2, 4, 6, 8, 9});
  if (column < 0) return {};
  const auto* row = FindRow(kRaceTypes, code);
  return std::string((row ? *row : kRaceTypeOther).names[column]);
}

std::string GradeName(std::string_view code, int style) {
  const int column = StyleColumn(style, {1, 2, 8, 9});
  if (column < 0) return {};
  const auto* row = FindRow(kGrades, code);
  return std::string((row ? *row : kGradeOther).names[column]);
}

std::string WeightTypeName(std::string_view code) {
  const auto* row = FindRow(kWeightTypes, code);
  return row ? std::string(row->names[0]) : std::string();
}

std::string RaceClassName(std::string_view code) {
  const auto* row = FindRow(kRaceClasses, LeadingInteger(code));
  return row ? std::string(row->names[0]) : std::string();
}

}  // namespace KeibaFunc
