#pragma once
// The bet-type comparison table (StringGrid11): for the selected time point,
// each horse's odds, vote share and popularity rank in the win, lowest place,
// highest place and pseudo win (from quinella) markets side by side, and how
// far its ranks differ between the markets, shown as rank differences or as
// share ratios.
//
// Clipboard title name line: kBetTypeComparisonClipTitle, followed by
// "選択時刻:" + the selected time.
#include <array>
#include <vector>

#include "analysis/Grid.h"
#include "analysis/GridSort.h"
#include "race/RaceViews.h"

namespace race {
struct RaceSlot;
struct SortFlags;
}  // namespace race

namespace analysis {

inline constexpr const char* kBetTypeComparisonControl = "StringGrid11";
inline constexpr const char* kBetTypeComparisonClipTitle = "[券種別オッズ比較表]";

enum BetTypeColumn {
  kBetBracket = 0,
  kBetHorse,
  kBetName,
  kBetSexAge,
  kBetWeight,
  kBetJockey,
  kBetWinOdds,
  kBetWinShare,
  kBetWinRank,
  kBetLowOdds,
  kBetLowShare,
  kBetLowRank,
  kBetHighOdds,
  kBetHighShare,
  kBetHighRank,
  kBetPseudoOdds,
  kBetPseudoShare,
  kBetPseudoRank,
  kBetWinLow,     // 単複差 / 単複比
  kBetWinPseudo,  // 単連差 / 単連比
  kBetPseudoLow,  // 連複差 / 連複比
  kBetFinish,
  kBetPopularity,
  kBetFinalOdds,
  kBetTypeColumns
};

// "差・比切替" item indexes.
enum BetTypeDisplay { kShowDifferences = 0, kShowRatios = 1 };
// "表を折りたたむ" item indexes: off, the entry columns but the name hidden,
// everything after the horse number hidden.
enum BetTypeFold { kFoldOff = 0, kFoldOne = 1, kFoldTwo = 2 };

// The comparison values of one horse at the selected time point, kept so the
// display switch can rewrite them without a new computation.
struct HorseComparison {
  std::array<int, 3> differences{};  // win-low, win-pseudo, pseudo-low; 20 = none
  std::array<double, 3> ratios{};    // the same pairs; 0 = none
};

struct BetTypeComparison {
  BetTypeComparison();

  Table table;
  int display = kShowDifferences;
  int fold = kFoldOff;
  std::vector<HorseComparison> kept;  // horses 1..N of the last fill

  // Option changes from the window (the item index as stored in the
  // settings; anything out of range counts as the first item).
  // Rewrites the three comparison headers and each horse's comparison cells
  // in whatever row the horse stands.
  void SetDisplay(int index);
  // Hides or restores the entry columns 2-5.
  void SetFold(int index);

  // Header click, with the race model's direction flags. False when the
  // column does not sort.
  bool ClickHeader(race::SortFlags& flags, int column);

  // The fill of a time-point refresh, in its three steps.
  void WriteHeaders();
  void ClearRows(int runners);
  void WriteRows(const race::RaceSlot& slot, int runners);
  // Header row only and nothing kept, as at the start of a race load.
  void Clear();
};

StyleRule BetTypeComparisonStyle();

// Header clicks: columns 1, 8, 11, 14, 17, 21 and 22.
const HeaderSort& BetTypeComparisonSort();

// Fills the table at the time-point steps; empties and hides it when a race
// load starts.
class BetTypeComparisonViews : public race::RaceViews {
 public:
  explicit BetTypeComparisonViews(BetTypeComparison& comparison) : comparison_(comparison) {}

  void RaceLoadStarted(const race::RaceContext& race) override;
  void BetTypeComparisonHeaders(const race::RaceContext& race) override;
  void TimePointTablesCleared(const race::RaceContext& race) override;
  void TimePointHorseRows(const race::RaceContext& race) override;
  void TimePointTablesShown(const race::RaceContext& race) override;

 private:
  BetTypeComparison& comparison_;
};

}  // namespace analysis
