#pragma once
// The day catalogue: the loaded race day's 36 race slots, read from the day
// race file, the horse-entry files and the payout file of the data folder.
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "race/RaceSlot.h"

namespace acquire {
class DataFolder;
}
namespace app {
class Clock;
class IniFile;
class UserFeedback;
}  // namespace app

namespace race {

class RaceViews;

inline constexpr int kSlotCount = 36;

// The shared services a load reads from and reports through.
struct LoadContext {
  const acquire::DataFolder& folder;
  const app::IniFile& settings;
  app::UserFeedback& feedback;
  const app::Clock& clock;
  RaceViews& views;
};

extern const char kDayNotReadyText[];  // "データ作成が未完了のようです。"

class DayCatalogue {
 public:
  std::array<RaceSlot, kSlotCount> slots;
  std::string dayLabel;               // the selected date item "yyyy年mm月dd日"
  std::filesystem::path dayRaceFile;  // empty until a day is chosen
  std::set<std::string> coursesSeen;  // racecourse codes of the races read
  std::set<std::string> coursesWithEntries;
  std::string winFiveRecord;          // WF stored line, or spaces
  bool newPayoutRate = false;         // the day is 2014-06-07 or later
  int loadedCount = 0;                // race records read (0..36)
  int lastShownRace = 0;              // survives day loads
  std::vector<std::string> raceList;  // the race list texts, "東京 1R", "東京11R"

  DayCatalogue();

  // Loads the day of `label` ("yyyy年mm月dd日"): races, horse entries,
  // payouts and mining (through the imports of export/), fetch times, results
  // and titles, in that order, and returns the race index to show next (lastShownRace, or the last
  // race when the list is shorter), or -1 when the race list is empty. Running the race loader on
  // it is the caller's step.
  int LoadDay(const std::string& label, const LoadContext& context);

  // Every slot's derived values back to their initial state.
  void ResetDerivedValues();

  // The path of one of the day files: ".jvHR", ".jvDM", ".jvTM", ".jvWF"...
  // Empty when no day is chosen.
  std::filesystem::path DayFile(const char* extension) const;

  // Race day "yyyymmdd" of the chosen label; empty when none.
  std::string RaceDay() const;
};

// "東京 1R", "東京11R": the race list text of an RA line.
std::string RaceListText(const std::string& ra);
// "2011年05月29日東京02回12日11R"
std::string RaceTitle(const std::string& ra);

}  // namespace race
