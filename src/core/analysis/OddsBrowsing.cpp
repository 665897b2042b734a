/*
 * Holds the per-group facts of the odds browsing lists (control name stem, list count, which
 * series times apply) and the page's accessors and partial clears. Out-of-range group and column
 * values are clamped or answered with empty text. The clears are split so that win-market series,
 * quinella series and selected-time data can each be refreshed without touching the others.
 */
#include "analysis/OddsBrowsing.h"

#include <algorithm>

namespace analysis {
namespace {

// Entries are in BrowsingList order, so a group's enum value indexes its own row.
constexpr std::array<BrowsingListInfo, kBrowsingListGroups> kInfos = {{
    {BrowsingList::Win, "TanList", 4, false},
    {BrowsingList::PlaceLow, "FLList", 4, false},
    {BrowsingList::PlaceHigh, "FHList", 4, false},
    {BrowsingList::Bracket, "wkList", 4, false},
    {BrowsingList::WinShare, "TTList", 3, false},
    {BrowsingList::BracketShare, "WTList", 3, false},
    {BrowsingList::Quinella, "umList", 4, true},
    {BrowsingList::QuinellaShare, "UTList", 3, true},
}};

size_t GroupIndex(BrowsingList list) {
  // An out-of-range enum value is clamped to the last group, QuinellaShare.
  return std::clamp<size_t>(static_cast<size_t>(list), 0, kBrowsingListGroups - 1);
}

// Column 7 becomes list 3 and -1 becomes list 0, so List never indexes out of range.
size_t ColumnIndex(int column) { return static_cast<size_t>(std::clamp(column, 0, 3)); }

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

const char kPseudoWinNote[] =
    "※疑似単勝ｵｯｽﾞは、馬連ｵｯｽﾞより算出した馬番ごとのｵｯｽﾞです。\n"
    "　実際の単勝オッズと比較するとおもしろいでしょう。";

const BrowsingListInfo& InfoOf(BrowsingList list) { return kInfos[GroupIndex(list)]; }

std::vector<std::string>& OddsBrowsing::List(BrowsingList list, int column) {
  return lists[GroupIndex(list)][ColumnIndex(column)];
}

const std::vector<std::string>& OddsBrowsing::List(BrowsingList list, int column) const {
  return lists[GroupIndex(list)][ColumnIndex(column)];
}

const std::string& OddsBrowsing::TimeCaption(BrowsingList list, int column) const {
  static const std::string kNone;
  // Column 3 of a share group falls outside its 3 columns and gets the empty caption.
  if (column < 0 || column >= InfoOf(list).columns) return kNone;
  if (column == kSelectedTimeColumn) return selectedTime;
  // Quinella groups take their series captions from the quinella lines' times, all other groups
  // from the win lines' times.
  const auto& times = InfoOf(list).quinellaMarket ? quinellaSeriesTimes : winSeriesTimes;
  return times[static_cast<size_t>(column)];
}

std::string OddsBrowsing::ControlName(BrowsingList list, int column) {
  const BrowsingListInfo& info = InfoOf(list);
  if (column < 0 || column >= info.columns) return {};
  // Win with column 0 gives "TanList1"; WinShare with column 3 gives an empty name.
  return info.stem + std::to_string(column + 1);
}

void OddsBrowsing::ClearWinSeries() {
  for (const BrowsingListInfo& info : kInfos) {
    // The selected-time column is left alone, since only columns 0..2 are series.
    if (info.quinellaMarket) continue;
    for (int s = 0; s < kBrowsingSeries; ++s) List(info.list, s).clear();
  }
  winSeriesTimes = {};
}

void OddsBrowsing::ClearQuinellaSeries() {
  for (int s = 0; s < kBrowsingSeries; ++s) {
    List(BrowsingList::Quinella, s).clear();
    List(BrowsingList::QuinellaShare, s).clear();
  }
  quinellaSeriesTimes = {};
}

void OddsBrowsing::ClearSelectedTime() {
  for (auto& group : lists) group[kSelectedTimeColumn].clear();
  selectedTime.clear();
  // The by-number and pseudo pages belong to the selected time point too, so they are reset along
  // with the lists.
  byNumber = BrowsingByNumber();
  pseudo = PseudoWinPage();
}

std::string HourMinuteCaption(std::string_view hhmm) {
  if (hhmm.size() < 4 || IsBlank(hhmm)) return {};
  // "0930" gives "09時30分"; anything after the fourth character is ignored.
  return std::string(hhmm.substr(0, 2)) + "時" + std::string(hhmm.substr(2, 2)) + "分";
}

}  // namespace analysis
