/*
 * Runs one JV-Link accumulated read from open to close. The constructor picks the start time.
 * Start opens the stream and either reads at once or leaves downloading_ set for PollDownload.
 * ReadLoop passes each record to StoreAccumulated through a write-back DataStore that it flushes
 * at every file switch and at the end. FinishRead moves the start time and the saved LastTime to
 * the last file's timestamp. CloseStream ends a run and clears running_; a cancelled download is
 * closed, and running_ cleared, inside Cancel instead.
 */
#include "acquire/AccumulatedAcquisition.h"

#include "acquire/Acceptance.h"
#include "acquire/AcquisitionTime.h"
#include "acquire/DataStore.h"
#include "acquire/StoredRecordText.h"
#include "app/SettingsKeys.h"
#include "jvlink/JvMessage.h"

namespace acquire {

namespace {

using app::Bar;
using app::Label;
using KeibaFunc::JvMessage;

constexpr const char* kDataspec = "RACEMING";
constexpr int kNormalOption = 1;
constexpr int kSetupOption = 3;
// Passed to JVRead as the buffer size; after the call the record is taken as the first size bytes
// of the buffer.
constexpr int kReadBufferSize = 100000;
constexpr int kFirstUseDaysBack = 365;

constexpr const char* kStartNotice =
    "以降のデータ取込を開始します。データ作成が終了するまで本ソフトを操作したり"
    "他のアプリケーションを操作することは極力避けてください。";
constexpr const char* kNoNewData = "最新のデータがありません。";
constexpr const char* kCancelQuestion = "データ取込を中止します。実行しますか？";
constexpr const char* kCancelled = "JVCancel:キャンセルされました";

std::string Count(int n) { return std::to_string(n); }

// "(3/10)"
std::string Fraction(int done, int total) { return "(" + Count(done) + "/" + Count(total) + ")"; }

}  // namespace

AccumulatedAcquisition::AccumulatedAcquisition(jvlink::JvLink& jvLink, DataFolder folder,
                                               app::IniFile& settings, app::UserFeedback& feedback,
                                               const app::Clock& clock)
    : jvLink_(jvLink),
      folder_(std::move(folder)),
      settings_(settings),
      feedback_(feedback),
      clock_(clock) {
  // An empty or unreadable LastTime parses to nothing and so switches on set-up data starting
  // kFirstUseDaysBack days before the clock's now.
  const std::string lastTime = app::settings::Read(settings_, app::settings::kJvDataGetLastTime);
  if (const auto stored = ParseStoredDateTime(lastTime)) {
    startTime_ = *stored;
  } else {
    // First use: set-up data from a year back.
    setupData_ = true;
    startTime_ = ShiftDays(clock_.Now(), -kFirstUseDaysBack);
  }
}

AccumulatedAcquisition::~AccumulatedAcquisition() = default;

std::string AccumulatedAcquisition::StartDateLabel() const { return JapaneseDate(startTime_); }

void AccumulatedAcquisition::OpenJvLinkSettings() {
  const int result = jvLink_.JVSetUIProperties();
  if (result != 0) {
    feedback_.Beep();
    feedback_.Inform("JVSetUIPropertiesエラー：" + JvMessage("JVSetUIProperties", result));
  }
}

bool AccumulatedAcquisition::Start() {
  if (running_) return false;
  // running_ is set before any JV-Link call, and each early return below goes through CloseStream,
  // which clears it again.
  running_ = true;
  failureReported_ = false;
  skippedRecords_ = 0;
  feedback_.Inform(JapaneseDateTime(startTime_) + kStartNotice);

  downloading_ = false;
  cancelled_ = false;
  SetDownloadBar(0, downloadBarMax_);
  SetReadBar(0, readBarMax_);
  feedback_.SetBusy(true);

  const std::string fromTime = CompactDateTime(startTime_);
  // The compact time starts with yyyymmdd (e.g. 20110529...), so startDay_ becomes 20110529, the
  // startDate that StoreAccumulated compares days with.
  startDay_ = std::stoi(fromTime.substr(0, 8));
  readCount_ = 0;
  downloadCount_ = 0;
  lastFileTimestamp_.clear();
  const int result = jvLink_.JVOpen(kDataspec, fromTime, setupData_ ? kSetupOption : kNormalOption,
                                    readCount_, downloadCount_, lastFileTimestamp_);
  // An open that succeeds with nothing to read is treated like kNoData. Both still close the
  // stream, and Start returns true because it was not refused.
  if (result == jvlink::result::kNoData || (result == 0 && readCount_ <= 0)) {
    feedback_.Beep();
    feedback_.Inform(kNoNewData);
    CloseStream();
    return true;
  }
  if (result != 0) {
    failureReported_ = true;
    feedback_.Beep();
    feedback_.Inform("JVOpenエラー:" + JvMessage("JVOpen", result));
    CloseStream();
    return true;
  }

  ShowProgress("JVOpen正常:" + JvMessage("JVOpen", 0));
  ShowProgress("ReadCount:" + Count(readCount_) + ", DownloadCount:" + Count(downloadCount_));
  // With files to download, the read is left to PollDownload; the stream stays open and running_
  // stays set.
  if (downloadCount_ > 0) {
    ShowProgress("ダウンロード中・・・");
    SetDownloadBar(0, downloadCount_);
    downloading_ = true;
    return true;
  }
  // Nothing to download: the download bar is shown full, and the read runs inside this call.
  SetDownloadBar(100, 100);
  ReadLoop();
  CloseStream();
  return true;
}

void AccumulatedAcquisition::PollDownload() {
  if (!downloading_) return;
  // A non-negative result is compared with downloadCount_ as a count of files done; a negative one
  // is an error and ends the run.
  const int downloaded = jvLink_.JVStatus();
  if (downloaded < 0) {
    failureReported_ = true;
    feedback_.Beep();
    feedback_.Inform("JVStatusエラー:" + JvMessage("JVStatus", downloaded));
    downloading_ = false;
    CloseStream();
    return;
  }
  if (downloaded > downloadCount_) return;  // not expected; poll again
  ShowProgress("ダウンロード中．．．" + Fraction(downloaded, downloadCount_));
  SetDownloadBar(downloaded, downloadCount_);
  // The read loop runs, inside this poll, only when the count reaches downloadCount_ (e.g. 5 of
  // 5).
  if (downloaded < downloadCount_) return;
  downloading_ = false;
  ReadLoop();
  CloseStream();
}

void AccumulatedAcquisition::Cancel() {
  if (!feedback_.AskYesNo(kCancelQuestion)) return;
  const bool wasDownloading = downloading_;
  downloading_ = false;
  jvLink_.JVCancel();
  cancelled_ = true;
  feedback_.Beep();
  feedback_.Inform(kCancelled);
  ShowProgress(kCancelled);
  if (!wasDownloading) return;  // a read loop stops at its next turn and closes the stream
  // The stream of a cancelled download stays open in JV-Link; close it so that
  // the next start works. Cancelling already beeped, so a good close is silent.
  const int result = jvLink_.JVClose();
  feedback_.SetBusy(false);
  if (result != 0) {
    failureReported_ = true;
    feedback_.Beep();
    feedback_.Inform("JVCloseエラー:" + JvMessage("JVClose", result));
  }
  running_ = false;
}

void AccumulatedAcquisition::ReadLoop() {
  ShowProgress("データ読込み中．．．" + Fraction(0, readCount_));
  SetReadBar(0, readCount_);
  filesRead_ = 0;
  // A fresh store is made for each loop. Write-back keeps records in memory until FlushStore, and
  // the reset at the end drops the store.
  store_ = std::make_unique<DataStore>(folder_);
  store_->SetWriteBack(true);

  std::string buffer;
  std::string fileName;
  while (true) {
    // Events are handled before each read, so a Cancel from the window can set cancelled_ between
    // records.
    feedback_.ProcessPendingEvents();
    if (cancelled_) {
      FlushStore();
      break;
    }
    int size = kReadBufferSize;
    const int result = jvLink_.JVRead(buffer, size, fileName);
    if (result > 0) {
      if (!StoreRecord(buffer.substr(0, static_cast<size_t>(size)))) break;
    } else if (result == jvlink::result::kFileSwitched) {
      // A failed flush ends the loop before FinishRead, so startTime_ and LastTime stay where they
      // were; at the end of data too, FinishRead runs only after a good flush.
      if (!FlushStore()) break;
      ++filesRead_;
      SetReadBar(filesRead_, readCount_);
      ShowProgress("データ読込み中．．．" + Fraction(filesRead_, readCount_));
      feedback_.SetLabel(Label::MkDataLabel, "");
    } else if (result == jvlink::result::kEndOfData) {
      if (FlushStore()) FinishRead();
      break;
    } else if (result < -3) {
      failureReported_ = true;
      feedback_.Beep();
      feedback_.Inform("JVReadエラー:" + JvMessage("JVRead", result));
      FlushStore();
      break;
    }
    // -2 and -3: read again.
  }
  store_.reset();
}

bool AccumulatedAcquisition::StoreRecord(const std::string& record) {
  // Only WriteFailed returns false and stops the loop. Refused records are counted for the final
  // text, and every other outcome goes on.
  const Acceptance result = StoreAccumulated(*store_, record, startDay_);
  switch (result.outcome) {
    case Outcome::Stored:
      if (const auto text = StoredRecordText(record)) {
        feedback_.SetLabel(Label::MkDataLabel, *text);
      }
      return true;
    case Outcome::Refused:
      ++skippedRecords_;
      return true;
    case Outcome::WriteFailed:
      ReportWriteFailure(result.status);
      return false;
    case Outcome::Collected:
    case Outcome::Skipped:
      return true;
  }
  // Reached only by a value outside the enumerators.
  return true;
}

bool AccumulatedAcquisition::FlushStore() {
  const io::Status status = store_->Flush();
  if (status.ok()) return true;
  ReportWriteFailure(status);
  return false;
}

void AccumulatedAcquisition::FinishRead() {
  ShowProgress("JVRead EndOfFile :0");
  ShowProgress("データ読込み完了" + Fraction(filesRead_, readCount_));
  SetDownloadBar(0, downloadBarMax_);
  SetReadBar(0, readBarMax_);
  // An unparsable file timestamp leaves startTime_ and LastTime as they were but still shows
  // completion. A failed settings write is reported, and no completion text is shown.
  if (const auto last = ParseCompactDateTime(lastFileTimestamp_)) {
    startTime_ = *last;
    const io::Status status = app::settings::Write(settings_, app::settings::kJvDataGetLastTime,
                                                   app::FormatDateTime(*last));
    if (!status.ok()) {
      ReportWriteFailure(status);
      return;
    }
  }
  std::string done = "データ作成が完了しました。";
  if (skippedRecords_ > 0) {
    done += "（壊れたレコード" + Count(skippedRecords_) + "件は保存せずに読み飛ばしました）";
  }
  ShowProgress(done);
}

void AccumulatedAcquisition::ReportWriteFailure(const io::Status& status) {
  // Only records and reports the failure; the callers break or return to end the run.
  failureReported_ = true;
  feedback_.Beep();
  feedback_.Inform("データを保存できなかったため、取込を中止しました。\r\n" + status.message());
}

void AccumulatedAcquisition::CloseStream() {
  const int result = jvLink_.JVClose();
  feedback_.SetBusy(false);
  // The beep comes whether or not the close succeeds.
  feedback_.Beep();
  if (result != 0) {
    failureReported_ = true;
    feedback_.Inform("JVCloseエラー:" + JvMessage("JVClose", result));
  }
  running_ = false;
}

void AccumulatedAcquisition::ShowProgress(const std::string& text) {
  feedback_.SetLabel(Label::ProgressLabel, text);
}

void AccumulatedAcquisition::SetDownloadBar(int position, int maximum) {
  // The maximum is kept so that the next Start and FinishRead can reset the bar to it.
  downloadBarMax_ = maximum;
  feedback_.SetBar(Bar::ProgressBar1, position, maximum);
}

void AccumulatedAcquisition::SetReadBar(int position, int maximum) {
  readBarMax_ = maximum;
  feedback_.SetBar(Bar::ProgressBar2, position, maximum);
}

}  // namespace acquire
