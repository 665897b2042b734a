#pragma once
// The day-wide real-time fetches of the loaded race day (the main window's
// "結果情報", "ﾏｲﾆﾝｸﾞ" and "WIN5" commands): results and payouts ("0B12"),
// the two kinds of mining predictions ("0B13", then "0B17") and WIN5 ("0B51").
// Each fetch opens its own stream with the day key, files what it reads and
// closes the stream; the command then refreshes the view that shows the data.
// Progress and errors go to DLlabel, errors also to the error log.
//
// Decisions of ours:
// - The read loops stop while the bulk window's cancel flag is set; that
//   window clears the flag when its run ends, so it is never left standing.
// - A command started while another one runs (a timer firing inside a read
//   loop) is refused.
// - Files are changed in memory during a read loop and written when it ends,
//   however it ends, so what was read before an error or a cancel is kept.
// - A file that cannot be written is reported in an information box naming
//   it, and logged; the command stops there (the views are still refreshed).
// - Corrupt records are left out and counted; a command that left some out
//   says how many in the error log.
#include <functional>
#include <string>
#include <string_view>

#include "acquire/DataFolder.h"
#include "app/ErrorLog.h"
#include "app/UserFeedback.h"
#include "jvlink/JvLink.h"

namespace acquire {

class DataStore;

enum class DayCommand { Results, Mining, Win5 };

// What a command needs of the main window's state.
struct DayFetchRequest {
  std::string dayKey;         // "yyyymmdd": race day of the first race of the loaded day
  std::string raceLabel;      // "東京11" of the race shown last; only for error texts
  bool raceSelected = false;  // a race is selected in the race list (mining needs one)
};

// "東京11", "東京 1": racecourse name and right-aligned race number of an RA record.
std::string RaceLabelOf(std::string_view raRecord);
// The request for a loaded day: the RA records of its first race and of the
// race shown last (blank records when there is none).
DayFetchRequest DayFetchRequestOf(std::string_view firstRaceRecord,
                                  std::string_view shownRaceRecord, bool raceSelected);

class DayFetch {
 public:
  DayFetch(jvlink::JvLink& jvLink, DataFolder folder, app::UserFeedback& feedback,
           app::ErrorLog& errorLog, const app::CancelFlag& cancel);

  // The view refresh run after the command's fetches (also after failures).
  void SetRefresh(DayCommand command, std::function<void()> refresh);

  // Each returns false when refused because a command runs already. A request
  // without a day (or, for mining, without a selected race) does nothing.
  // quietResults: the results timer runs the command; it then sounds no beeps.
  bool FetchResults(const DayFetchRequest& request, bool quietResults = false);
  bool FetchMining(const DayFetchRequest& request);
  bool FetchWin5(const DayFetchRequest& request);

  bool running() const { return running_; }
  // A JV-Link failure or a failed write was reported by the last command.
  bool failureReported() const { return failureReported_; }
  // Corrupt records left out by the last command.
  int refusedRecords() const { return refusedRecords_; }

  struct Step;

 private:
  bool Run(DayCommand command, const DayFetchRequest& request, bool quiet);
  // One stream: open, read, close. False when a write failure ends the command.
  bool FetchStep(const Step& step, DataStore& store);
  // Reads the open stream to its end; false on a write failure.
  bool ReadLoop(const Step& step, DataStore& store);
  void ReportError(const std::string& text, bool beep);
  void ReportWriteFailure(const std::string& reason);
  void CloseStream();

  jvlink::JvLink& jvLink_;
  DataFolder folder_;
  app::UserFeedback& feedback_;
  app::ErrorLog& errorLog_;
  const app::CancelFlag& cancel_;
  std::function<void()> refresh_[3];

  bool running_ = false;
  bool beeps_ = true;
  bool failureReported_ = false;
  int refusedRecords_ = 0;
  std::string dayKey_;
  std::string raceLabel_;
};

}  // namespace acquire
