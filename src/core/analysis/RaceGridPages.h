#pragma once
// The pages that show the grids of the loaded race, named by their captions
// from the outer page to the inner one ("時系列ｵｯｽﾞ表/単勝"), and the text the
// clipboard copy of each gives.
#include <string>
#include <string_view>
#include <vector>

#include "analysis/RaceGrids.h"

namespace race {
struct RaceLabels;
}

namespace analysis {

struct GridPage {
  enum class Kind { RaceCard, TimeSeries, ThreeSeries };
  std::string path;         // page captions joined by "/"
  std::string tableName;    // "[時系列オッズ表]-[単勝]"
  std::string controlName;  // "StringGrid4"
  Kind kind = Kind::RaceCard;
  int index = 0;  // SeriesTable or ThreeSeriesKind
};

// Every page, in the order of the copy command's table list.
const std::vector<GridPage>& RaceGridPages();

// The page of a caption path or of a grid's control name; null when none.
const GridPage* FindGridPage(std::string_view pathOrControl);

const Table& TableOf(const RaceGrids& grids, const GridPage& page);

// What the clipboard copy of the page gives: the title lines (with the
// selected time, the standard deviation or the three series times where the
// page has them) and the whole grid.
std::string PageClipboardText(const RaceGrids& grids, const race::RaceLabels& labels,
                              const GridPage& page);

}  // namespace analysis
