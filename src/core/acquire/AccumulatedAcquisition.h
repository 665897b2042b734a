#pragma once
// The accumulated-data acquisition ("ＪＶデータ取込"): fetches the service's
// stored JV-Data files from a start date on and files their race, horse-entry,
// payout and mining records into the data folder. The window owns the
// controls; this class does the work and reports through UserFeedback.
//
// Flow: Start() opens the stream; when files must be downloaded first the
// window's 10 ms timer (or the command-line tool's loop) calls PollDownload()
// while downloading() is true; the read loop then runs inside that call (or
// inside Start() when nothing needs downloading). Cancel() is the cancel
// button and may be called from inside the read loop's pending events.
//
// Decisions of ours:
// - Start() while an acquisition runs is refused and changes nothing.
// - A cancelled download also closes the stream, because the service keeps
//   it open after JVCancel and would refuse the next start with -202.
// - Records are kept in memory per JV-Link file and written when the next
//   file starts, at the end, on cancel and on a read error. A failed write is
//   reported with the file and the reason and ends the acquisition; LastTime
//   then stays where it was, so the next start fetches the same files again.
// - Records of the wrong length or with invalid bytes are skipped and counted;
//   the count is shown with the final text when there were any.
// - A stored LastTime that cannot be read counts as none (set-up data from a
//   year ago), which fetches too much rather than too little.
#include <memory>
#include <string>

#include "acquire/DataFolder.h"
#include "app/Clock.h"
#include "app/IniFile.h"
#include "app/UserFeedback.h"
#include "io/Status.h"
#include "jvlink/JvLink.h"

namespace acquire {

class DataStore;

class AccumulatedAcquisition {
 public:
  // Reads JvDataGet/LastTime at once, as the window does when it opens.
  AccumulatedAcquisition(jvlink::JvLink& jvLink, DataFolder folder, app::IniFile& settings,
                         app::UserFeedback& feedback, const app::Clock& clock);
  ~AccumulatedAcquisition();

  // "セットアップデータ" (JVOpen option 3) rather than "通常データ" (option 1).
  bool setupData() const { return setupData_; }
  void SetSetupData(bool setup) { setupData_ = setup; }

  // The date picker: the start of the acquisition.
  const app::DateTime& startTime() const { return startTime_; }
  void SetStartTime(const app::DateTime& t) { startTime_ = t; }
  // GetDateLabel: the picker's date as "yyyy年mm月dd日".
  std::string StartDateLabel() const;

  // The "JV-Link設定" button.
  void OpenJvLinkSettings();

  // The "データ取込" button. False when refused because an acquisition runs.
  bool Start();
  // The download poll timer runs while this is true.
  bool downloading() const { return downloading_; }
  void PollDownload();
  // The "データ取込中止" button.
  void Cancel();

  // From Start() until the stream is closed again.
  bool running() const { return running_; }
  // A JV-Link failure or a failed write was reported since the last Start().
  bool failureReported() const { return failureReported_; }
  // Records refused as corrupt by the last read loop.
  int skippedRecords() const { return skippedRecords_; }

 private:
  void ReadLoop();
  bool StoreRecord(const std::string& record);
  bool FlushStore();
  void FinishRead();
  void ReportWriteFailure(const io::Status& status);
  void CloseStream();
  void ShowProgress(const std::string& text);
  void SetDownloadBar(int position, int maximum);
  void SetReadBar(int position, int maximum);

  jvlink::JvLink& jvLink_;
  DataFolder folder_;
  app::IniFile& settings_;
  app::UserFeedback& feedback_;
  const app::Clock& clock_;

  bool setupData_ = false;
  app::DateTime startTime_;

  bool running_ = false;
  bool downloading_ = false;
  bool cancelled_ = false;
  bool failureReported_ = false;
  int startDay_ = 0;
  int readCount_ = 0;
  int downloadCount_ = 0;
  std::string lastFileTimestamp_;
  int filesRead_ = 0;
  int skippedRecords_ = 0;
  int downloadBarMax_ = 100;
  int readBarMax_ = 100;
  std::unique_ptr<DataStore> store_;  // write-back store of the running read loop
};

}  // namespace acquire
