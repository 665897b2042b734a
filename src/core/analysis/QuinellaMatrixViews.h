#pragma once
// The quinella matrix (StringGrid24) and the bracket/quinella comparison
// (StringGrid25) of the selected time point, with the matrix options, and
// the view steps that fill them.
//
// Clipboard: the matrix's name line is MatrixTableName(basis, content), e.g.
// "[馬連マトリクス](単勝人気順-オッズ) ", followed by "選択時刻:" and the
// selected time. The bracket/quinella page ("馬連・枠連") is not copied.
#include <string>

#include "analysis/BracketQuinella.h"
#include "analysis/Grid.h"
#include "analysis/QuinellaMatrix.h"
#include "race/RaceViews.h"

namespace analysis {

struct QuinellaMatrixTables {
  QuinellaMatrixTables();

  Table matrix;                      // StringGrid24
  Table bracketQuinella;             // StringGrid25
  std::string bracketQuinellaCount;  // "%2d件" after "該当数"; empty when none

  MatrixBasis basis = MatrixBasis::Win;
  MatrixContent content = MatrixContent::Odds;
  MatrixSource source;  // the race values of the last matrix build

  static constexpr int kTableCount = 2;
  Table& TableAt(int index) { return index == 0 ? matrix : bracketQuinella; }
  const Table& TableAt(int index) const { return index == 0 ? matrix : bracketQuinella; }
  static const char* ControlNameAt(int index) {
    return index == 0 ? "StringGrid24" : "StringGrid25";
  }

  // "配列基準" and "表示内容" by item index (kMatrixNin, kMatrixOzOrNin); each
  // rebuilds the matrix from the values of the time point last shown.
  void SetMatrixBasis(int itemIndex);
  void SetMatrixContent(int itemIndex);

  std::string MatrixName() const { return MatrixTableName(basis, content); }

  // Both grids empty: the matrix without rows or horse columns, the
  // comparison with one empty row and no count.
  void Clear();
  void RebuildMatrix();
};

// The matrix follows each time point shown, after the gap tables; the
// comparison right after it. Neither sorts on header clicks: the matrix is
// laid out by the chosen ranking and the comparison keeps its own order.
class QuinellaMatrixViews : public race::RaceViews {
 public:
  explicit QuinellaMatrixViews(QuinellaMatrixTables& tables) : tables_(tables) {}

  void RaceLoadStarted(const race::RaceContext& race) override;
  void TimePointTablesShown(const race::RaceContext& race) override;
  void BracketQuinellaTable(const race::RaceContext& race) override;

 private:
  QuinellaMatrixTables& tables_;
};

}  // namespace analysis
