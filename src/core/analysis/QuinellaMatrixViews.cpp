#include "analysis/QuinellaMatrixViews.h"

#include "export/RaceResults.h"
#include "race/RaceSlot.h"

namespace analysis {

QuinellaMatrixTables::QuinellaMatrixTables()
    : matrix(NewQuinellaMatrixTable()), bracketQuinella(NewBracketQuinellaTable()) {}

void QuinellaMatrixTables::SetMatrixBasis(int itemIndex) {
  basis = MatrixBasisOf(itemIndex);
  RebuildMatrix();
}

void QuinellaMatrixTables::SetMatrixContent(int itemIndex) {
  content = MatrixContentOf(itemIndex);
  RebuildMatrix();
}

void QuinellaMatrixTables::RebuildMatrix() { WriteQuinellaMatrix(matrix, source, basis, content); }

void QuinellaMatrixTables::Clear() {
  source = MatrixSource{};
  RebuildMatrix();
  bracketQuinella.grid.ClearRowsFrom(1);
  bracketQuinella.grid.SetRowCount(2);
  bracketQuinella.style = BracketQuinellaStyle({});
  bracketQuinellaCount.clear();
}

// Only a time point refresh fills these grids, and a race without odds gets
// none: without this they would keep the horses of the race shown before.
void QuinellaMatrixViews::RaceLoadStarted(const race::RaceContext&) { tables_.Clear(); }

void QuinellaMatrixViews::TimePointTablesShown(const race::RaceContext& race) {
  tables_.source = MatrixSourceOf(race.slot(), race.runners());
  tables_.RebuildMatrix();
}

void QuinellaMatrixViews::BracketQuinellaTable(const race::RaceContext& race) {
  const race::RaceSlot& slot = race.slot();
  tables_.bracketQuinellaCount =
      WriteBracketQuinellaRows(tables_.bracketQuinella.grid, slot.current, race.runners());
  tables_.bracketQuinella.style = BracketQuinellaStyle(exporting::WinningBracketPairs(slot.payout));
}

}  // namespace analysis
