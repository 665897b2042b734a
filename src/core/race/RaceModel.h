#pragma once
// The loaded race: its two odds time series (stored O1 and O2 lines, oldest
// first, after the cuts), the three-series time points and their measures,
// the time list, and the texts of the labels the loader and the time-point
// view write. Rebuilt by every race load.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "race/ThreeSeriesMeasures.h"
#include "race/ThreeSeriesPick.h"

namespace race {

class DayCatalogue;
struct LoadContext;
struct RaceSlot;

struct TimePointButton {
  std::string caption = "-";  // "hh:mm" of its line, or "-"
  int index = -1;             // line index in the win snapshot list, or -1
};

// Header-click sort state: 0 at the start of a load, 1 at its end.
struct SortFlags {
  std::array<int, 21> raceCard{};
  std::array<std::array<int, 21>, 4> threeSeries{};
  std::array<int, 24> betTypeComparison{};
  std::array<std::array<int, 21>, 4> abnormalOdds{};
  void SetAll(int value);
};

// Label texts written by the loader and the time-point view.
struct RaceLabels {
  std::string timePointCount;              // count of time list items ("時系列数:")
  std::array<std::string, 3> seriesTimes;  // "１回目".."３回目": "hh:mm"
  std::string selectedTime;                // the selected time list item
  std::string currentTime;                 // "選択時刻": "hh:mm" of currentO1
  std::string o1Caption, o2Caption;        // "hh時mm分" of currentO1 and currentO2
  std::array<std::string, 4> voteTotals;   // win, place, bracket, quinella; "%11.0n"
  std::string stdDev;                      // "%5.2f" or empty
  bool noOddsNotice = false;               // "当レースはオッズが未取得です。" drawn
};

extern const char kNoOddsNoticeText[];  // "当レースはオッズが未取得です。"

class RaceModel {
 public:
  int raceIndex = -1;  // slot of the loaded race; -1 before any load
  int runnerCount = 0;
  bool newPayoutRate = false;
  std::filesystem::path oddsFolder;  // Data/yyyymmdd/; empty when the RA key is not valid
  std::string oddsFileStem;          // CCKKNNRR

  std::vector<std::string> o1Lines;        // win/place/bracket snapshots, line k = time point k
  std::vector<std::string> o2Lines;        // quinella snapshots
  std::vector<std::string> seriesO1Lines;  // at most 3 copies of o1Lines entries
  std::vector<std::string> seriesO2Lines;
  std::array<TimePointButton, 3> buttons;
  ThreeSeriesMeasures threeSeries;
  SortFlags sortFlags;

  std::vector<std::string> timeList;  // "MM/DD hh:mm", one per o1Lines entry
  int selectedTime = -1;
  RaceLabels labels;

  bool HasRace() const { return raceIndex >= 0; }
  // Odds file paths of the loaded race; empty when not nameable.
  std::filesystem::path O1File() const;
  std::filesystem::path O2File() const;
};

// Loads slot `index` of the catalogue into the model and refreshes the views
// in the loader's order (the time-point view included). An index outside the
// race list does nothing at all.
void LoadRace(DayCatalogue& catalogue, RaceModel& model, int index, const LoadContext& context);

}  // namespace race
