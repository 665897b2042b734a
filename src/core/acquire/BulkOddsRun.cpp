/*
 * Drives the bulk odds fetch. SetDays fills the day list, and selecting a day loads up to 36 race
 * records from that day's race file into races_. RunDay runs DayRun once, and RunMonth or RunYear
 * run it for each matching stored day. For each slot that holds a race number, DayRun fetches two
 * odds kinds through FetchRace, which opens a JV-Link real-time stream, reads it with ReadRaceOdds
 * and passes the lines to DataStore. Errors are counted per race; a failed write sets
 * writeFailed_, which ends both the slot loop and the day loop. running_ guards every entry point,
 * and EndRun clears it together with the shared cancel flag.
 */
#include "acquire/BulkOddsRun.h"

#include <algorithm>

#include "acquire/RecordCheck.h"
#include "acquire/StoredRaceDays.h"
#include "io/FileIo.h"
#include "jvlink/JvMessage.h"
#include "keiba/CodeTables.h"
#include "keiba/NumberFormat.h"
#include "keiba/RecordField.h"
#include "keiba/RecordTypes.h"

namespace acquire {

namespace {

using app::Bar;
using app::Label;
using KeibaFunc::FieldAt;
using KeibaFunc::JvMessage;

// The progress bar's maximum: 35 for 36 slots.
constexpr int kLastSlot = BulkOddsRun::kSlots - 1;
// The real-time odds service holds no series from before this day; month and
// year runs leave earlier days out (a day run still tries).
constexpr std::string_view kFirstOddsDay = "20031001";
constexpr const char* kCancelQuestion = "データ取込を中止します。実行しますか？";
constexpr const char* kCancelled = "JVCancel:キャンセルされました";
constexpr const char* kLongRunWarning =
    "のオッズデータ取込（全日分）を開始します。これには相応の時間がかかります。"
    "開始してよろしいですか？";

std::string BlankRace() {
  // A blank slot has the stored length of an RA line, so FieldAt on its columns reads spaces.
  return std::string(static_cast<size_t>(KeibaFunc::StoredLineLength(KeibaFunc::kRA)), ' ');
}

// A line of the day race file that can give a race key; anything else leaves
// its slot empty.
bool IsUsableRaceLine(std::string_view line) {
  // Columns 12 to 27 hold the same 16-character key that DayRun later passes to JVRTOpen, so a
  // kept line always has a key that names a valid odds file.
  return CheckStoredLine(line, KeibaFunc::kRA).ok() && IsValidRaceKey(FieldAt(line, 12, 16));
}

}  // namespace

BulkOddsRun::BulkOddsRun(jvlink::JvLink& jvLink, DataFolder folder, app::UserFeedback& feedback,
                         app::CancelFlag& cancel)
    : jvLink_(jvLink), store_(std::move(folder)), feedback_(feedback), cancel_(cancel) {
  // Every slot starts blank, so races() always returns 36 texts, even before a day is chosen.
  races_.fill(BlankRace());
}

void BulkOddsRun::SetDays(std::vector<std::string> days) {
  days_ = std::move(days);
  // The old index may not exist in the new list, so the selection is cleared.
  selected_ = -1;
}

std::string BulkOddsRun::selectedDay() const {
  return selected_ >= 0 ? days_[static_cast<size_t>(selected_)] : std::string();
}

bool BulkOddsRun::SelectDay(const std::string& dayLabel) {
  const auto it = std::find(days_.begin(), days_.end(), dayLabel);
  if (it == days_.end()) return false;
  return SelectIndex(static_cast<int>(it - days_.begin()));
}

bool BulkOddsRun::SelectIndex(int index) {
  // Refused during a run so that races_ cannot change under DayRun while it processes events.
  if (running_ || index < 0 || index >= static_cast<int>(days_.size())) return false;
  selected_ = index;
  LoadDay();
  return true;
}

void BulkOddsRun::LoadDay() {
  // Without a readable day race file the day has no races here. (Keeping the
  // previous day's races would fetch them under this day's name.)
  races_.fill(BlankRace());
  // DayFile gives nothing for a label that does not yield a valid race day, and every slot then
  // stays blank.
  const auto file = store_.folder().DayFile(RaceDayOfLabel(selectedDay()), ".jvRA");
  std::string bytes;
  if (!file || !io::ReadFile(*file, bytes).ok()) return;
  const std::vector<std::string> lines = io::SplitLines(bytes);
  // Line i goes to slot i, and lines past the 36th are ignored, so a bad line blanks only its own
  // slot.
  const size_t count = std::min(lines.size(), races_.size());
  for (size_t slot = 0; slot < count; ++slot) {
    if (IsUsableRaceLine(lines[slot])) races_[slot] = lines[slot];
  }
}

bool BulkOddsRun::RunDay() {
  if (running_ || selected_ < 0) return false;
  running_ = true;
  failureReported_ = false;
  writeFailed_ = false;
  DayRun();
  EndRun();
  return true;
}

bool BulkOddsRun::RunMonth() { return RunDays(/*sameMonth=*/true); }
bool BulkOddsRun::RunYear() { return RunDays(/*sameMonth=*/false); }

bool BulkOddsRun::RunDays(bool sameMonth) {
  if (running_ || selected_ < 0) return false;
  feedback_.SetLabel(Label::ErrorLabel, "");
  // For "20110529" the year is "2011" and the month "05", so the question names "2011年05月" or just
  // "2011年".
  const std::string selectedRaceDay = RaceDayOfLabel(selectedDay());
  if (selectedRaceDay.empty()) return false;
  const std::string year = selectedRaceDay.substr(0, 4);
  const std::string month = selectedRaceDay.substr(4, 2);
  const std::string period = sameMonth ? year + "年" + month + "月" : year + "年";
  if (!feedback_.AskYesNo(period + kLongRunWarning)) return false;

  running_ = true;
  failureReported_ = false;
  writeFailed_ = false;
  cancel_.set = false;
  // multiDay_ suppresses DayRun's per-day summary; one day count is reported after the loop
  // instead.
  multiDay_ = true;
  int dayCount = 0;
  for (size_t i = 0; i < days_.size(); ++i) {
    const std::string raceDay = RaceDayOfLabel(days_[i]);
    // Equal-length yyyymmdd digit strings compare like dates, so "20030927" is skipped and
    // "20031001" is fetched.
    if (raceDay.empty() || raceDay < kFirstOddsDay) continue;
    if (raceDay.substr(0, 4) != year) continue;
    if (sameMonth && raceDay.substr(4, 2) != month) continue;
    // selected_ moves to each fetched day so that LoadDay and DayRun work on it; after the loop it
    // stays on the last day fetched.
    selected_ = static_cast<int>(i);
    LoadDay();
    DayRun();
    ++dayCount;
    // DayRun leaves a cancel set, so the check here also stops the remaining days.
    if (cancel_.set || writeFailed_) break;
  }
  multiDay_ = false;
  // After a write failure there is no summary, because ReportWriteFailure has already informed the
  // user.
  if (dayCount > 0 && !writeFailed_) {
    feedback_.Beep();
    feedback_.Inform(std::to_string(dayCount) + "日分のオッズを取り込みました。");
  }
  EndRun();
  return true;
}

void BulkOddsRun::DayRun() {
  feedback_.SetLabel(Label::ErrorLabel, "");
  raceCount_ = 0;
  errorRaceCount_ = 0;
  feedback_.SetBusy(true);
  feedback_.SetBar(Bar::ProgressBar1, 0, kLastSlot);
  // A new day clears a leftover flag. Within RunDays, a cancel is still caught after the previous
  // day by the break there.
  cancel_.set = false;

  for (int slot = 0; slot < kSlots; ++slot) {
    // Reset for each slot, so errorRaceCount_ counts races with at least one error rather than the
    // errors themselves.
    raceErrors_ = 0;
    // The value is capped at kLastSlot, so the 36th slot shows 35 of 35 rather than overshooting.
    feedback_.SetBar(Bar::ProgressBar1, std::min(slot + 1, kLastSlot), kLastSlot);
    // Letting events run here is what allows the cancel button to act during the loop.
    feedback_.ProcessPendingEvents();
    const std::string& race = races_[static_cast<size_t>(slot)];
    // Fixed columns of the RA line: race number at 26 (2 characters), course code at 20 (2) and
    // race key at 12 (16).
    const std::string_view raceNumber = FieldAt(race, 26, 2);
    // Blank or unusable slots are skipped, and only slots with a race number above zero are
    // fetched.
    if (KeibaFunc::LeadingInteger(raceNumber) > 0) {
      const std::string course = KeibaFunc::CourseName(FieldAt(race, 20, 2), 2);
      errorTag_ = "[" + course + KeibaFunc::RightAlignNumber(raceNumber) + "R]";
      raceKey_ = std::string(FieldAt(race, 12, 16));
      const std::string raceName = course + std::string(raceNumber) + "R";

      feedback_.SetLabel(Label::ProgressLabel, "単複枠データ読込み中:" + raceName);
      feedback_.ProcessPendingEvents();
      FetchRace(kWinPlaceBracketOdds);
      // A failed write abandons the second odds kind and every later slot.
      if (writeFailed_) break;
      feedback_.SetLabel(Label::ProgressLabel, "馬連　データ読込み中:" + raceName);
      feedback_.ProcessPendingEvents();
      FetchRace(kQuinellaOdds);
      if (writeFailed_) break;

      // A race counts toward raceCount_ even when its fetches failed; errorRaceCount_ adds it once
      // if any error was reported for it.
      if (raceErrors_ > 0) ++errorRaceCount_;
      ++raceCount_;
    }
    // Also checked after an empty slot, so a cancel never waits for a race.
    if (cancel_.set) break;
  }

  // The bar is shown full even after a cancel or a break.
  feedback_.SetBar(Bar::ProgressBar1, 100, 100);
  // Only a single-day run summarises here. After a write failure the user has already been
  // informed.
  if (!multiDay_ && !writeFailed_) {
    const std::string day = selectedDay();
    feedback_.Beep();
    if (cancel_.set) {
      feedback_.Inform(
          day + "のデータ作成がキャンセルされしました。データが不完全でないか確認をお奨めします。");
    } else {
      const std::string errors =
          errorRaceCount_ == 0
              ? std::string("エラー発生Rはありませんでした。")
              : "【注意】確認してください。⇒エラー発生R:" + std::to_string(errorRaceCount_) + "R";
      feedback_.Inform(day + "のデータ作成が完了しました。\r\n対象R:" + std::to_string(raceCount_) +
                       "R/" + errors);
    }
  }
  feedback_.SetBusy(false);
}

void BulkOddsRun::FetchRace(const OddsKind& kind) {
  const int result = jvLink_.JVRTOpen(std::string(kind.dataspec), raceKey_);
  // Any non-zero result is an error. The stream is still closed, and nothing is read or saved for
  // this kind.
  if (result != 0) {
    ReportRaceError("JVRTOpenエラー:" + errorTag_ + JvMessage("JVRTOpen", result));
    CloseStream();
    return;
  }
  // ReadRaceOdds consumes the open stream; read.end tells whether it ended normally, on a read
  // error or on a cancel.
  RaceOddsRead read = ReadRaceOdds(jvLink_, feedback_, cancel_, kind, raceKey_);
  if (read.end == RaceOddsRead::End::ReadError) {
    ReportRaceError("JVReadエラー:" + JvMessage("JVRead", read.errorCode));
  }
  // Closing before the save means the stream is closed whether or not the write then succeeds.
  CloseStream();
  // When ShouldSave declines, the odds file on disk is left as it was.
  if (ShouldSave(read)) {
    // SaveRaceOdds checks every line and takes the file name from the lines' own race key.
    const io::Status status = store_.SaveRaceOdds(std::move(read.lines), kind.extension);
    if (!status.ok()) ReportWriteFailure(status);
  }
}

// A file that cannot be written ends the whole run: carrying on would only
// fail again for every race and leave the user a summary that hides why.
void BulkOddsRun::ReportWriteFailure(const io::Status& status) {
  failureReported_ = true;
  writeFailed_ = true;
  feedback_.Beep();
  feedback_.Inform("データを保存できなかったため、オッズ取込を中止しました。\r\n" + errorTag_ +
                   status.message());
}

void BulkOddsRun::ReportRaceError(const std::string& text) {
  failureReported_ = true;
  // DayRun turns a non-zero raceErrors_ into one more error race.
  ++raceErrors_;
  feedback_.Beep();
  feedback_.SetLabel(Label::ErrorLabel, text);
}

void BulkOddsRun::CloseStream() {
  const int result = jvLink_.JVClose();
  // Busy is cleared after each close; DayRun sets it again only at the start of the next day.
  feedback_.SetBusy(false);
  if (result != 0) {
    // Shown, but not counted against the race.
    failureReported_ = true;
    feedback_.Beep();
    feedback_.SetLabel(Label::ErrorLabel, "JVCloseエラー:" + JvMessage("JVClose", result));
  }
}

void BulkOddsRun::Cancel() {
  // Outside a run the flag would only linger and stop the main window's fetches.
  if (!running_) return;
  // Answering No leaves the flag untouched and the run going. This is called while DayRun is
  // processing events.
  if (!feedback_.AskYesNo(kCancelQuestion)) return;
  cancel_.set = true;
  feedback_.Beep();
  feedback_.Inform(kCancelled);
  feedback_.SetLabel(Label::ProgressLabel, kCancelled);
}

void BulkOddsRun::EndRun() {
  // Clearing the flag after the summaries means the summaries can still see a cancel, while the
  // shared flag never outlives the run.
  cancel_.set = false;
  running_ = false;
}

}  // namespace acquire
