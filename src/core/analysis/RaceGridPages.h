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
struct SortFlags;
}  // namespace race

namespace analysis {

struct GridPage {
  enum class Kind {
    RaceCard,
    TimeSeries,
    ThreeSeries,
    AbnormalOdds,
    BetTypeComparison,
    Gap,
    Matrix,
    BracketQuinella
  };
  std::string path;         // page captions joined by "/"
  std::string tableName;    // "[時系列オッズ表]-[単勝]"; the matrix names itself by its options
  std::string controlName;  // "StringGrid4"
  Kind kind = Kind::RaceCard;
  int index = 0;          // SeriesTable, ThreeSeriesKind, AbnormalOddsKind or GapKind
  bool copyable = true;   // the copy command refuses the page otherwise
};

// Every grid page, in the order of the copy command's table list; the one page it
// does not copy ("馬連・枠連") comes last.
const std::vector<GridPage>& RaceGridPages();

// The page of a caption path or of a grid's control name; null when none.
const GridPage* FindGridPage(std::string_view pathOrControl);

const Table& TableOf(const RaceGrids& grids, const GridPage& page);

// Whether a click on the page's header cell `column` sorts the table.
bool SortsOnHeader(const GridPage& page, int column);
// A header click with the race model's direction flags; false, changing
// nothing, where the page does not sort on that column.
bool ClickPageHeader(RaceGrids& grids, race::SortFlags& flags, const GridPage& page, int column);

// What the clipboard copy of the page gives: the title lines (with the
// selected time, the standard deviation or the three series times where the
// page has them) and the whole grid.
std::string PageClipboardText(const RaceGrids& grids, const race::RaceLabels& labels,
                              const GridPage& page);

}  // namespace analysis
