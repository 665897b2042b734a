/*
 * Reads each stored option from the settings file and hands it to the matching setter of the
 * bet-type, gap or matrix tables.
 */
#include "analysis/TableOptions.h"

#include "analysis/RaceGrids.h"
#include "app/SettingsKeys.h"

namespace analysis {

void ApplyStoredTableOptions(RaceGrids& grids, const app::IniFile& settings) {
  namespace keys = app::settings;
  grids.betTypes.SetDisplay(keys::Read(settings, keys::kBakenshuHikakuSaHi));
  grids.betTypes.SetFold(keys::Read(settings, keys::kGridFoldKenshu));
  // Listed in GapKind order: entry k is the border of GapKind k, so the array must follow the
  // enum.
  const keys::TextKey* borders[kGapKinds] = {&keys::kDansoBorderRatio, &keys::kDansoBorderRatioF1,
                                             &keys::kDansoBorderRatioF2,
                                             &keys::kDansoBorderRatioUR};
  for (int k = 0; k < kGapKinds; ++k) {
    grids.gaps.SetBorder(static_cast<GapKind>(k), keys::Read(settings, *borders[k]));
  }
  grids.matrix.SetMatrixBasis(keys::Read(settings, keys::kMatrixNin));
  grids.matrix.SetMatrixContent(keys::Read(settings, keys::kMatrixOzOrNin));
}

}  // namespace analysis
