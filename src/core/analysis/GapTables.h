#pragma once
// The gap tables (断層表): per market, the horses with a value at the selected
// time point in popularity order, one row per adjacent pair, with the factor
// by which the odds jump from one horse to the next. A factor at or above the
// table's border is marked; the border is the text of the window's edit,
// read each time a cell is painted.
//
// Clipboard title name lines, each followed by "選択時刻:" + the selected
// time:
//   単勝     "[断層表:単勝]"       (StringGrid20)
//   複勝(低) "[断層表：複勝(低)]"  (StringGrid21)
//   複勝(高) "[断層表：複勝(高)]"  (StringGrid22)
//   馬連     "[断層表:馬連]"       (StringGrid23)
// (the colons differ between the pages, as copies have always had them).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/Grid.h"
#include "race/RaceViews.h"

namespace race {
struct RaceSlot;
}

namespace analysis {

enum class GapKind { Win = 0, PlaceLow, PlaceHigh, Pseudo };
inline constexpr int kGapKinds = 4;

struct GapInfo {
  GapKind kind;
  const char* controlName;  // "StringGrid20"
  const char* caption;      // sub-page caption, "単勝"
  const char* clipTitle;    // "[断層表:単勝]"
  const char* valueHead;    // header of columns 4 and 13
  int valueWidth;           // width of columns 4 and 13
};
const GapInfo& InfoOf(GapKind kind);

enum GapColumn {
  kGapRank = 0,
  kGapBracket,
  kGapHorse,
  kGapName,
  kGapValue,
  kGapFinish,
  kGapOpen,   // ">"
  kGapRatio,  // value of the next horse / value of this one
  kGapClose,  // "<"
  kGapNextRank,
  kGapNextBracket,
  kGapNextHorse,
  kGapNextName,
  kGapNextValue,
  kGapNextFinish,
  kGapColumns
};

// The border of a table as its edit holds it: a decimal number, or nothing
// for a text that is not one (an empty edit, a half-typed entry).
std::optional<double> GapBorderValue(std::string_view text);

// The painter of the four tables; `border` is the text of the table's edit,
// read at every call.
StyleRule GapTableStyle(std::shared_ptr<const std::string> border);

struct GapTables {
  GapTables();

  std::array<Table, kGapKinds> tables;

  Table& At(GapKind kind) { return tables[static_cast<int>(kind)]; }
  const Table& At(GapKind kind) const { return tables[static_cast<int>(kind)]; }

  // The window sets these from its edits on every change; the next paint of
  // the table uses the new border, nothing is rebuilt.
  void SetBorder(GapKind kind, std::string text);
  const std::string& Border(GapKind kind) const;

  // Rebuilds the four tables from the selected time point of the slot.
  void Fill(const race::RaceSlot& slot, int runners);
  // Header rows only.
  void Clear();

 private:
  // Shared with the style rules, which read them at paint time.
  std::array<std::shared_ptr<std::string>, kGapKinds> borders_;
};

// Fills the tables at the time-point step and shows them; empties and hides
// them when a race load starts, so another race's gaps never stay on screen.
class GapTablesViews : public race::RaceViews {
 public:
  explicit GapTablesViews(analysis::GapTables& tables) : tables_(tables) {}

  void RaceLoadStarted(const race::RaceContext& race) override;
  void GapTables(const race::RaceContext& race) override;

 private:
  analysis::GapTables& tables_;
};

}  // namespace analysis
