#include "analysis/BracketQuinella.h"

#include <algorithm>
#include <array>
#include <map>

#include "analysis/CellText.h"
#include "keiba/Combinations.h"
#include "keiba/DecimalText.h"
#include "keiba/RecordField.h"
#include "race/CurrentTimePoint.h"
#include "race/RecordLayout.h"

namespace analysis {
namespace {

using KeibaFunc::FixedText;

struct ColumnHead {
  const char* text;
  int width;
};
constexpr std::array<ColumnHead, kBracketQuinellaColumns> kHeads = {{
    {"枠連", 40},
    {"ｵｯｽﾞ", 50},
    {"人気", 30},
    {"馬連", 40},
    {"ｵｯｽﾞ", 50},
    {"人気", 30},
    {"ｵｯｽﾞ差", 50},
    {"ｵｯｽﾞ比", 50},
}};

using Row = std::array<std::string, kBracketQuinellaColumns>;

// The two-character popularity that follows each bracket pair's odds in O1.
int BracketRank(const race::CurrentTimePoint& point, int k) {
  const race::layout::Field odds = race::layout::BracketOdds(k);
  return KeibaFunc::LeadingInteger(KeibaFunc::FieldAt(point.currentO1, odds.pos + odds.width, 2));
}

// The row's sort key: its fields in the order bracket odds, bracket pair,
// bracket popularity, quinella odds, quinella pair, quinella popularity,
// difference, ratio. Each field has a fixed width except a quinella
// popularity of 100 or more, which takes three characters; as the quinella
// pair before it is never shared, the order is decided before that field and
// the cells are kept whole beside the key, so nothing shifts.
std::string KeyOf(const Row& row) {
  return row[kBqBracketOdds] + row[kBqBracketPair] + row[kBqBracketRank] + row[kBqQuinellaOdds] +
         row[kBqQuinellaPair] + row[kBqQuinellaRank] + row[kBqDifference] + row[kBqRatio];
}

}  // namespace

Table NewBracketQuinellaTable() {
  Table table;
  table.grid = Grid(2, kBracketQuinellaColumns);
  table.grid.fixedRows = 1;
  table.grid.fixedCols = 0;
  for (int c = 0; c < kBracketQuinellaColumns; ++c) {
    table.grid.SetCell(0, c, kHeads[c].text);
    table.layout.columnWidths.push_back(kHeads[c].width);
  }
  table.style = BracketQuinellaStyle({});
  return table;
}

std::string WriteBracketQuinellaRows(Grid& grid, const race::CurrentTimePoint& point,
                                     int runners) {
  runners = std::clamp(runners, 0, race::kHorses);
  grid.ClearRowsFrom(1);
  grid.SetRowCount(2);

  std::map<std::string, Row> rows;  // byte order of the keys; equal keys once
  for (int a = 1; a < runners; ++a) {
    for (int b = a + 1; b <= runners; ++b) {
      const int q = KeibaFunc::QuinellaPairNumber(a, b);
      const int bracketA = KeibaFunc::BracketOfHorse(runners, a);
      const int bracketB = KeibaFunc::BracketOfHorse(runners, b);
      const int k = KeibaFunc::BracketPairNumber(bracketA, bracketB);
      if (q == 0 || k == 0) continue;
      const double quinella = point.quinellaOdds[static_cast<size_t>(q - 1)];
      const double bracket = point.bracketOdds[static_cast<size_t>(k - 1)];
      if (!(quinella > 0 && quinella < bracket)) continue;
      Row row;
      row[kBqBracketPair] = KeibaFunc::PairLabel(bracketA, bracketB);
      row[kBqBracketOdds] = FixedText(bracket, 8, 1);
      row[kBqBracketRank] = IntText(BracketRank(point, k), 2);
      row[kBqQuinellaPair] = KeibaFunc::PairLabel(a, b);
      row[kBqQuinellaOdds] = FixedText(quinella, 8, 1);
      row[kBqQuinellaRank] = IntText(point.quinellaRank[static_cast<size_t>(q - 1)], 2);
      row[kBqDifference] = FixedText(bracket - quinella, 8, 1);
      row[kBqRatio] = FixedText(bracket / quinella, 8, 2);
      rows.emplace(KeyOf(row), std::move(row));
    }
  }
  if (rows.empty()) return {};

  grid.SetRowCount(static_cast<int>(rows.size()) + 1);
  int r = 1;
  for (auto& [key, row] : rows) {
    for (int c = 0; c < kBracketQuinellaColumns; ++c) grid.SetCell(r, c, std::move(row[c]));
    ++r;
  }
  return IntText(static_cast<long long>(rows.size()), 2) + "件";
}

}  // namespace analysis
