#pragma once
// The stored display options of the analysis tables (comparison mode and
// folding, gap borders, matrix basis and content), applied to the grids as
// the program starts: the window's option strips show the same settings.
namespace app {
class IniFile;
}

namespace analysis {

struct RaceGrids;

void ApplyStoredTableOptions(RaceGrids& grids, const app::IniFile& settings);

}  // namespace analysis
