#include "acquire/DayFetch.h"

#include <algorithm>
#include <span>

#include "acquire/Acceptance.h"
#include "acquire/DataStore.h"
#include "jvlink/JvMessage.h"
#include "keiba/CodeTables.h"
#include "keiba/NumberFormat.h"
#include "keiba/RecordField.h"

namespace acquire {

namespace {

using app::Label;
using KeibaFunc::FieldAt;
using KeibaFunc::JvMessage;

constexpr int kRealtimeBufferSize = 60000;

using StoreFunction = Acceptance (*)(DataStore&, std::string_view);

struct RunningScope {
  explicit RunningScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunningScope() { flag_ = false; }
  bool& flag_;
};

}  // namespace

// One stream of a command.
struct DayFetch::Step {
  const char* dataspec;
  const char* progress;
  // The error text of a failed open starts with the race label unless the
  // step names none.
  bool labelInError;
  const char* errorText;
  std::string_view recordType;  // the one type kept; empty: whatever the store takes
  StoreFunction store;
  // Mining and WIN5 close their stream right after reading (or failing to
  // open), and once more at the end of the step.
  bool closeAfterRead;
};

namespace {

const DayFetch::Step kResultsSteps[] = {
    {"0B12", "払戻データ取得中", true, "R:払戻データ取得エラー：", "", StoreRealtimeResult, false},
};
const DayFetch::Step kMiningSteps[] = {
    {"0B13", "ﾀｲﾑDM取得中", true, "R:DMデータ取得エラー：", "DM", StoreRealtimeMining, true},
    {"0B17", "対戦DM取得中", true, "R:DMデータ取得エラー：", "TM", StoreRealtimeMining, true},
};
const DayFetch::Step kWin5Steps[] = {
    {"0B51", "WIN5取得中", false, "WIN5データ取得エラー：", "WF", StoreWin5, true},
};

std::span<const DayFetch::Step> StepsOf(DayCommand command) {
  switch (command) {
    case DayCommand::Results: return kResultsSteps;
    case DayCommand::Mining: return kMiningSteps;
    case DayCommand::Win5: return kWin5Steps;
  }
  return {};
}

}  // namespace

std::string RaceLabelOf(std::string_view raRecord) {
  return KeibaFunc::CourseName(FieldAt(raRecord, 20, 2), 2) +
         KeibaFunc::RightAlignNumber(FieldAt(raRecord, 26, 2));
}

DayFetchRequest DayFetchRequestOf(std::string_view firstRaceRecord,
                                  std::string_view shownRaceRecord, bool raceSelected) {
  DayFetchRequest request;
  request.dayKey = std::string(FieldAt(firstRaceRecord, 12, 8));
  request.raceLabel = RaceLabelOf(shownRaceRecord);
  request.raceSelected = raceSelected;
  return request;
}

DayFetch::DayFetch(jvlink::JvLink& jvLink, DataFolder folder, app::UserFeedback& feedback,
                   app::ErrorLog& errorLog, const app::CancelFlag& cancel)
    : jvLink_(jvLink),
      folder_(std::move(folder)),
      feedback_(feedback),
      errorLog_(errorLog),
      cancel_(cancel) {}

void DayFetch::SetRefresh(DayCommand command, std::function<void()> refresh) {
  refresh_[static_cast<int>(command)] = std::move(refresh);
}

bool DayFetch::FetchResults(const DayFetchRequest& request, bool quietResults) {
  return Run(DayCommand::Results, request, quietResults);
}

bool DayFetch::FetchMining(const DayFetchRequest& request) {
  return Run(DayCommand::Mining, request, false);
}

bool DayFetch::FetchWin5(const DayFetchRequest& request) {
  return Run(DayCommand::Win5, request, false);
}

bool DayFetch::Run(DayCommand command, const DayFetchRequest& request, bool quiet) {
  if (running_) return false;
  RunningScope scope(running_);
  failureReported_ = false;
  refusedRecords_ = 0;
  // No day loaded: nothing to ask for.
  if (KeibaFunc::LeadingInteger(request.dayKey) <= 0) return true;
  if (command == DayCommand::Mining && !request.raceSelected) return true;
  dayKey_ = request.dayKey;
  raceLabel_ = request.raceLabel;
  beeps_ = !quiet;

  {
    // One store per command: the files it changes are held in memory only
    // for the length of a read loop, and nothing outlives the command.
    DataStore store(folder_);
    store.SetWriteBack(true);
    for (const Step& step : StepsOf(command)) {
      if (!FetchStep(step, store)) break;
    }
  }
  if (refusedRecords_ > 0) {
    (void)errorLog_.AppendErrorLog("壊れたデータ" + std::to_string(refusedRecords_) +
                                   "件を保存しませんでした。");
  }
  if (const auto& refresh = refresh_[static_cast<int>(command)]) refresh();
  return true;
}

bool DayFetch::FetchStep(const Step& step, DataStore& store) {
  feedback_.SetLabel(Label::DLlabel, step.progress);
  feedback_.ProcessPendingEvents();
  feedback_.SetBusy(true);
  bool written = true;
  const int result = jvLink_.JVRTOpen(step.dataspec, dayKey_);
  if (result != 0) {
    ReportError((step.labelInError ? raceLabel_ : std::string()) + step.errorText +
                    JvMessage("JVRTOpen", result),
                beeps_);
    if (step.closeAfterRead) CloseStream();
  } else {
    written = ReadLoop(step, store);
    if (step.closeAfterRead) CloseStream();
  }
  feedback_.SetLabel(Label::DLlabel, "");
  feedback_.ProcessPendingEvents();
  CloseStream();
  return written;
}

bool DayFetch::ReadLoop(const Step& step, DataStore& store) {
  std::string buffer;
  std::string fileName;
  bool writeFailed = false;
  while (true) {
    feedback_.ProcessPendingEvents();
    if (cancel_.set) break;
    int size = kRealtimeBufferSize;
    const int result = jvLink_.JVRead(buffer, size, fileName);
    if (result == jvlink::result::kEndOfData) break;
    if (result == -1 || result == -2 || result == -3) continue;
    if (result < -3) {
      ReportError(JvMessage("JVRead", result), /*beep=*/false);
      break;
    }
    const std::string_view record(buffer.data(), std::min<size_t>(buffer.size(), size));
    if (!step.recordType.empty() && FieldAt(record, 1, 2) != step.recordType) continue;
    const Acceptance accepted = step.store(store, record);
    if (accepted.outcome == Outcome::Refused) ++refusedRecords_;
    if (accepted.outcome == Outcome::WriteFailed) {
      ReportWriteFailure(accepted.status.message());
      writeFailed = true;
      break;
    }
  }
  // Whatever ended the loop, what was read so far is written now.
  if (const io::Status flushed = store.Flush(); !flushed.ok() && !writeFailed) {
    ReportWriteFailure(flushed.message());
    writeFailed = true;
  }
  return !writeFailed;
}

void DayFetch::ReportError(const std::string& text, bool beep) {
  failureReported_ = true;
  if (beep) feedback_.Beep();
  feedback_.SetLabel(Label::DLlabel, text);
  // The log is a record for later; a log that cannot be written must not
  // stop the fetch, and the label already shows the error.
  (void)errorLog_.AppendErrorLog(text);
}

void DayFetch::ReportWriteFailure(const std::string& reason) {
  failureReported_ = true;
  const std::string text = "データを保存できませんでした：" + reason;
  if (beeps_) feedback_.Beep();
  feedback_.Inform(text);
  (void)errorLog_.AppendErrorLog(text);
}

void DayFetch::CloseStream() {
  const int result = jvLink_.JVClose();
  feedback_.SetBusy(false);
  if (result != 0) {
    ReportError(JvMessage("JVClose", result), /*beep=*/false);
  } else if (beeps_) {
    feedback_.Beep();
  }
}

}  // namespace acquire
