#pragma once
// The bulk odds window ("オッズ一括取得"): fetches the odds time series of every
// race of a stored race day, of every stored day of a month or of a year, and
// writes the races' odds files. The race keys come from the day race file.
//
// Decisions of ours:
// - The day race file is read line by line: a line that is not a sound RA
//   record leaves its slot empty instead of shifting every later race.
// - A read that ends early (read error or cancel) keeps the stored odds file;
//   the partial series is discarded.
// - The cancel flag, shared with the main window's read loops, is cleared when
//   a run ends (after its summary) and Cancel() outside a run does nothing, so
//   a stale flag never stops the main window's fetches.
// - Starting a run or changing the day while a run is going is refused.
#include <array>
#include <string>
#include <vector>

#include "acquire/DataStore.h"
#include "acquire/RaceOddsStream.h"
#include "app/UserFeedback.h"
#include "jvlink/JvLink.h"

namespace acquire {

class BulkOddsRun {
 public:
  static constexpr int kSlots = 36;

  BulkOddsRun(jvlink::JvLink& jvLink, DataFolder folder, app::UserFeedback& feedback,
              app::CancelFlag& cancel);

  // The date list: stored race days "yyyy年mm月dd日", newest first. Nothing is
  // selected afterwards.
  void SetDays(std::vector<std::string> days);
  const std::vector<std::string>& days() const { return days_; }
  // The selected item, or -1.
  int selectedIndex() const { return selected_; }
  std::string selectedDay() const;
  // Selects the item with this text and loads its races (the day change).
  // False when there is no such item or a run is going.
  bool SelectDay(const std::string& dayLabel);
  bool SelectIndex(int index);

  // The races of the selected day: RA records (without CR LF) or blanks.
  const std::array<std::string, kSlots>& races() const { return races_; }

  // The three start buttons. False when refused (a run is going, no day
  // selected, or the question was answered No).
  bool RunDay();
  bool RunMonth();
  bool RunYear();
  // The cancel button.
  void Cancel();

  bool running() const { return running_; }
  // A JV-Link failure or a failed write was reported during the last run.
  bool failureReported() const { return failureReported_; }

 private:
  void LoadDay();
  bool RunDays(bool sameMonth);
  void DayRun();
  void FetchRace(const OddsKind& kind);
  void ReportRaceError(const std::string& text);
  void ReportWriteFailure(const io::Status& status);
  void CloseStream();
  void EndRun();

  jvlink::JvLink& jvLink_;
  DataStore store_;
  app::UserFeedback& feedback_;
  app::CancelFlag& cancel_;

  std::vector<std::string> days_;
  int selected_ = -1;
  std::array<std::string, kSlots> races_;

  bool running_ = false;
  bool multiDay_ = false;
  bool failureReported_ = false;
  bool writeFailed_ = false;  // a file could not be written: the run ends
  std::string raceKey_;
  std::string errorTag_;
  int raceCount_ = 0;
  int errorRaceCount_ = 0;
  int raceErrors_ = 0;
};

}  // namespace acquire
