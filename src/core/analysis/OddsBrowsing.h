#pragma once
// The odds browsing page "オッズ閲覧": every text it shows. Ranked lists in
// popularity order at the three series time points and at the selected time,
// vote-share lists in the same order, the odds in horse-number (combination)
// order at the selected time, and per-horse pseudo win odds from the quinella
// market. The page is not one the clipboard copies, so it has no title line.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "race/CurrentTimePoint.h"

namespace analysis {

// One row of list boxes each: series 1..3, and for the odds groups a fourth
// list of the selected time.
enum class BrowsingList {
  Win = 0,        // TanList1-4
  PlaceLow,       // FLList1-4
  PlaceHigh,      // FHList1-4
  Bracket,        // wkList1-4
  WinShare,       // TTList1-3
  BracketShare,   // WTList1-3
  Quinella,       // umList1-4
  QuinellaShare,  // UTList1-3
};
inline constexpr int kBrowsingListGroups = 8;
inline constexpr int kBrowsingSeries = 3;
inline constexpr int kSelectedTimeColumn = 3;  // the fourth list of a group

struct BrowsingListInfo {
  BrowsingList list;
  const char* stem;     // control names are stem + "1".."4": "TanList1"
  int columns;          // 4 with a selected-time list, 3 for the vote shares
  bool quinellaMarket;  // series times from the three-series quinella lines
};
const BrowsingListInfo& InfoOf(BrowsingList list);

// The "馬番順" pages at the selected time: "%6.1f", "取消" or empty per entry.
struct BrowsingByNumber {
  race::PerHorse<std::string> win, placeLow, placeHigh;
  std::array<std::string, race::kBrackets> bracket;
  std::array<std::string, race::kQuinellas> quinella;
  std::string o1Caption;  // "hh時mm分" of the O1 snapshot, empty when not known
  std::string o2Caption;  // of the O2 snapshot
};

// The "疑似単勝オッズ" page: per horse with a positive quinella share.
struct PseudoWinPage {
  race::PerHorse<std::string> odds;   // 80 / S "%6.1f"
  race::PerHorse<std::string> share;  // S "%6.2f"
};

extern const char kPseudoWinNote[];  // the two-line note above the pseudo win table

struct OddsBrowsing {
  // lists[group][column]; the fourth column stays empty for the share groups.
  std::array<std::array<std::vector<std::string>, 4>, kBrowsingListGroups> lists;
  std::array<std::string, kBrowsingSeries> winSeriesTimes;       // "hh時mm分" or empty
  std::array<std::string, kBrowsingSeries> quinellaSeriesTimes;  // "hh時mm分" or empty
  std::string selectedTime;                                      // "hh時mm分" or empty
  BrowsingByNumber byNumber;
  PseudoWinPage pseudo;

  std::vector<std::string>& List(BrowsingList list, int column);
  const std::vector<std::string>& List(BrowsingList list, int column) const;
  // The time caption under "１回目".."３回目" / "表示時刻" above a list.
  const std::string& TimeCaption(BrowsingList list, int column) const;
  // "TanList1"; empty for a column the group does not have.
  static std::string ControlName(BrowsingList list, int column);

  // Series lists of the win/place/bracket groups with their times.
  void ClearWinSeries();
  // Series lists of the quinella groups with their times.
  void ClearQuinellaSeries();
  // Everything that follows the selected time point.
  void ClearSelectedTime();
  void Clear() { *this = OddsBrowsing(); }
};

// "hh時mm分" of an "hhmm" text; empty when it is blank or short.
std::string HourMinuteCaption(std::string_view hhmm);

}  // namespace analysis
