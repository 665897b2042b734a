#pragma once
// Fetching the odds of the selected race (the main window's "ｵｯｽﾞ取得", also
// run by the automatic acquisition): the complete time series of O1 ("0B41")
// and O2 ("0B42") announcements replaces the race's two odds files, then the
// day is reloaded. Progress and errors go to DLlabel, errors also to the
// error log.
//
// Decisions of ours:
// - A read that ends early (read error or cancel) keeps the stored file: the
//   partial series is discarded rather than replacing a longer one.
// - The read loops stop while the bulk window's cancel flag is set; that
//   window clears the flag when its run ends, so it is never left standing.
// - Run() while a fetch runs (a timer firing inside the read loop) is refused.
// - An odds file that cannot be written is reported in an information box
//   naming it, and logged.
#include <functional>
#include <string>
#include <string_view>

#include "acquire/DataStore.h"
#include "acquire/RaceOddsStream.h"
#include "app/ErrorLog.h"
#include "app/UserFeedback.h"
#include "jvlink/JvLink.h"

namespace acquire {

class RaceOddsFetch {
 public:
  RaceOddsFetch(jvlink::JvLink& jvLink, DataFolder folder, app::UserFeedback& feedback,
                app::ErrorLog& errorLog, const app::CancelFlag& cancel);

  // Called after both phases to reload the day (and with it the race).
  void SetReloadDay(std::function<void()> reloadDay) { reloadDay_ = std::move(reloadDay); }

  // Fetches the race of a selected slot: its RA record and whether some horse
  // of it has no horse number yet. False when refused because a fetch runs.
  bool Run(std::string_view raceRecord, bool drawPending);

  bool running() const { return running_; }
  // A JV-Link failure or a failed write was reported by the last Run().
  bool failureReported() const { return failureReported_; }

 private:
  void FetchPhase(const OddsKind& kind);
  void ReportError(const std::string& text);
  void ReportWriteFailure(const std::string& reason);
  void CloseStream();

  jvlink::JvLink& jvLink_;
  DataStore store_;
  app::UserFeedback& feedback_;
  app::ErrorLog& errorLog_;
  const app::CancelFlag& cancel_;
  std::function<void()> reloadDay_;

  bool running_ = false;
  bool failureReported_ = false;
  std::string raceKey_;
  std::string raceLabel_;
};

}  // namespace acquire
