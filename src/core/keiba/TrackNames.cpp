// Track names: the long form for the race title, the three-character form for
// the CSV export.
#include "keiba/CodeTableRows.h"
#include "keiba/CodeTables.h"
#include "keiba/RecordField.h"

namespace KeibaFunc {

namespace {

using codetable::FindRow;
using codetable::Row;

// Rows map a numeric track code to two names: column 0 is returned by TrackName, column 1 by
// TrackShortName; many codes share one short name.
constexpr Row<int, 2> kTracks[] = {
    {10, {"芝 直線", "芝直線"}},
    {11, {"芝 左回り", "芝左　"}},
    {12, {"芝 左回り 外回り", "芝左外"}},
    {13, {"芝 左回り 内→外回り", "芝左　"}},
    {14, {"芝 左回り 外→内回り", "芝左　"}},
    {15, {"芝 左回り 内２周", "芝左内"}},
    {16, {"芝 左回り 外２周", "芝左外"}},
    {17, {"芝 右回り", "芝右　"}},
    {18, {"芝 右回り 外回り", "芝右外"}},
    {19, {"芝 右回り 内→外回り", "芝右　"}},
    {20, {"芝 右回り 外→内回り", "芝右　"}},
    {21, {"芝 右回り 内２周", "芝右内"}},
    {22, {"芝 右回り 外２周", "芝右外"}},
    {23, {"ﾀﾞｰﾄ 左回り", "ダ左　"}},
    {24, {"ﾀﾞｰﾄ 右回り", "ダ右　"}},
    {25, {"ﾀﾞｰﾄ 左回り 内回り", "ダ左内"}},
    {26, {"ﾀﾞｰﾄ 右回り 外回り", "ダ右外"}},
    {27, {"ｻﾝﾄﾞ 左回り", "ｻﾝﾄﾞ左"}},
    {28, {"ｻﾝﾄﾞ 右回り", "ｻﾝﾄﾞ右"}},
    {29, {"ﾀﾞｰﾄ 直線", "ダ直線"}},
    {51, {"障害 芝　襷", "障害　"}},
    {52, {"障害 芝→ﾀﾞｰﾄ", "障害　"}},
    {53, {"障害 芝　左", "障害　"}},
    {54, {"障害 芝", "障害　"}},
    {55, {"障害 芝 外回り", "障害　"}},
    {56, {"障害 芝 外→内回り", "障害　"}},
    {57, {"障害 芝 内→外回り", "障害　"}},
    {58, {"障害 内２周", "障害　"}},
    {59, {"障害 外２周", "障害　"}},
};

// column must be 0 or 1, the two name slots of each row.
std::string TrackColumn(std::string_view code, int column) {
  // LeadingInteger skips leading blanks, so " 17" finds code 17; a field with no digits reads as
  // 0, which no row holds.
  const auto* row = FindRow(kTracks, LeadingInteger(code));
  // A null row yields an empty string, so callers get "" instead of a failure.
  return row ? std::string(row->names[column]) : std::string();
}

}  // namespace

std::string TrackName(std::string_view code) { return TrackColumn(code, 0); }

std::string TrackShortName(std::string_view code) { return TrackColumn(code, 1); }

}  // namespace KeibaFunc
