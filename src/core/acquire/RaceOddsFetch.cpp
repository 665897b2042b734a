/*
 * Fetches the O1 and then the O2 odds of one race over JV-Link real-time streams and saves each
 * complete series through the object's own DataStore. Run checks the running flag and the draw,
 * then takes the race key from the RA record, runs both phases and reloads the day. Each phase
 * opens, reads with ReadRaceOdds, closes and saves. Errors go to DLlabel and the log; write
 * failures also open an information box.
 */
#include "acquire/RaceOddsFetch.h"

#include "acquire/DayFetch.h"
#include "jvlink/JvMessage.h"
#include "keiba/RecordField.h"

namespace acquire {

namespace {

using app::Label;
using KeibaFunc::FieldAt;
using KeibaFunc::JvMessage;

constexpr const char* kDrawPending = "本レースは枠順が決まったデータが未取得です。";

// Resets the running flag however a fetch ends.
struct RunningScope {
  explicit RunningScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~RunningScope() { flag_ = false; }
  bool& flag_;
};

}  // namespace

RaceOddsFetch::RaceOddsFetch(jvlink::JvLink& jvLink, DataFolder folder, app::UserFeedback& feedback,
                             app::ErrorLog& errorLog, const app::CancelFlag& cancel)
    : jvLink_(jvLink),
      store_(std::move(folder)),
      feedback_(feedback),
      errorLog_(errorLog),
      cancel_(cancel) {}

bool RaceOddsFetch::Run(std::string_view raceRecord, bool drawPending) {
  if (running_) return false;
  RunningScope scope(running_);
  failureReported_ = false;
  // A pending draw only beeps and informs. No stream is opened and the day is not reloaded, yet
  // true is returned because the call was not refused.
  if (drawPending) {
    feedback_.Beep();
    feedback_.Inform(kDrawPending);
    return true;
  }
  // Positions 12-27 are the race key, the same field that each collected odds line is matched
  // against.
  raceKey_ = std::string(FieldAt(raceRecord, 12, 16));
  if (KeibaFunc::LeadingInteger(raceKey_) <= 0) return true;  // an empty slot
  raceLabel_ = RaceLabelOf(raceRecord);

  FetchPhase(kWinPlaceBracketOdds);
  // The quinella phase runs even when the first phase failed; a failure only sets
  // failureReported_.
  FetchPhase(kQuinellaOdds);
  if (reloadDay_) reloadDay_();
  return true;
}

void RaceOddsFetch::FetchPhase(const OddsKind& kind) {
  feedback_.SetLabel(Label::DLlabel, raceLabel_ + "オッズ取得中");
  feedback_.ProcessPendingEvents();
  const int result = jvLink_.JVRTOpen(std::string(kind.dataspec), raceKey_);
  if (result != 0) {
    ReportError(raceLabel_ + "R:ｵｯｽﾞ取得エラー：" + JvMessage("JVRTOpen", result));
    // A failed open is closed here and closed again at the end of the phase.
    CloseStream();
  } else {
    RaceOddsRead read = ReadRaceOdds(jvLink_, feedback_, cancel_, kind, raceKey_);
    if (read.end == RaceOddsRead::End::ReadError) {
      ReportError(JvMessage("JVRead", read.errorCode));
    }
    CloseStream();
    if (ShouldSave(read)) {
      const io::Status status = store_.SaveRaceOdds(std::move(read.lines), kind.extension);
      if (!status.ok()) ReportWriteFailure(status.message());
    }
  }
  // Whatever happened above, the phase ends with a cleared label and a
  // closed stream.
  feedback_.SetLabel(Label::DLlabel, "");
  feedback_.ProcessPendingEvents();
  CloseStream();
}

void RaceOddsFetch::ReportError(const std::string& text) {
  failureReported_ = true;
  feedback_.Beep();
  feedback_.SetLabel(Label::DLlabel, text);
  // The log is a record for later; a log that cannot be written must not
  // stop the fetch, and the label already shows the error.
  (void)errorLog_.AppendErrorLog(text);
}

void RaceOddsFetch::ReportWriteFailure(const std::string& reason) {
  failureReported_ = true;
  const std::string text = "データを保存できませんでした：" + reason;
  feedback_.Beep();
  feedback_.Inform(text);
  (void)errorLog_.AppendErrorLog(text);
}

void RaceOddsFetch::CloseStream() {
  const int result = jvLink_.JVClose();
  feedback_.SetBusy(false);
  if (result != 0) ReportError(JvMessage("JVClose", result));
}

}  // namespace acquire
