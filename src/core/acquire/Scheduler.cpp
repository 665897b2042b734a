/*
 * Turns the loaded day's RA records and the settings into the automatic odds and results schedule,
 * and holds the switch, timer and queue state that the window's timer ticks drive. ScheduleSlotOf
 * gives each race a "hhmmss" stamp, its post time minus the lead minutes, and DueSlots matches
 * those stamps against the clock second by second. AutoScheduler keeps the switch and the two
 * timer flags, a queue of due slots and a fetch depth. The depth is raised by FetchScope, so a
 * tick arriving during a fetch only queues or skips. SetSwitch, OnDayLoaded and the two ticks all
 * read the same ScheduleDay that the window passes in.
 */
#include "acquire/Scheduler.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "acquire/DataFolder.h"
#include "app/IniFile.h"
#include "app/SettingsKeys.h"
#include "keiba/ClockText.h"
#include "keiba/RecordField.h"

namespace acquire {

namespace {

using KeibaFunc::FieldAt;
using KeibaFunc::LeadingInteger;

constexpr int kRaceNumberPos = 26;
constexpr int kPostTimePos = 874;
constexpr int kDataKindPos = 3;

// The buffer holds any int with its sign, and values of 100 or more keep all their digits, so the
// text is only two wide for 0 to 99.
std::string TwoDigits(int value) {
  char text[12];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// "hhmm" and "hhmmss" of the clock.
std::string ClockHhmm(const app::DateTime& t) { return TwoDigits(t.hour) + TwoDigits(t.minute); }
std::string ClockHhmmss(const app::DateTime& t) { return ClockHhmm(t) + TwoDigits(t.second); }

// Only spaces are removed, not tabs or other whitespace; text of nothing but spaces gives an empty
// view.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

const char kAutoOddsOnText[] = "オッズ自動取得を有効化しました。";
const char kAutoOddsOffText[] = "オッズ自動取得を解除しました。";

// FieldAt counts from 1, so the post time "1540" gives 15*60+40 = 940 minutes; with a lead of 30
// that is 910, written "1510".
std::string AutoFetchTime(std::string_view postTime, int leadMinutes) {
  const int minutes = LeadingInteger(FieldAt(postTime, 1, 2)) * 60 +
                      LeadingInteger(FieldAt(postTime, 3, 2));
  // A blank or "0000" post time parses to 0 minutes, and a zero or negative lead (a stored "-5"
  // parses) both give no stamp.
  if (minutes <= 0 || leadMinutes <= 0) return {};
  const int t = minutes - leadMinutes;
  // A stamp before midnight could never match the clock; leave it empty
  // rather than write a negative time.
  if (t < 0) return {};
  return TwoDigits(t / 60) + TwoDigits(t % 60);
}

// The seconds are fixed at "00", so a race falls due in exactly one second of the clock, which is
// why DueSlots compares full "hhmmss" texts.
std::string AutoFetchStamp(std::string_view postTime, int leadMinutes) {
  std::string time = AutoFetchTime(postTime, leadMinutes);
  return time.empty() ? time : time + "00";
}

int AutoFetchLeadMinutes(const app::IniFile& settings) {
  namespace keys = app::settings;
  // Kept as text; anything that is not a whole number falls back to the default.
  const std::string stored = keys::Read(settings, keys::kTimeAutoOzGet);
  const std::string_view text = Trimmed(stored);
  const std::string_view fallback = keys::kTimeAutoOzGet.defaultValue;
  int value = 0;
  // The whole trimmed text must parse. "30" is read, but "30m", "+30" and "3 0" fail and take the
  // default instead.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    std::from_chars(fallback.data(), fallback.data() + fallback.size(), value);
  }
  return value;
}

int ResultsIntervalMinutes(const app::IniFile& settings) {
  return app::settings::Read(settings, app::settings::kTimeAutoRdataGetDayLoad);
}

ScheduleSlot ScheduleSlotOf(std::string_view raRecord, int leadMinutes) {
  ScheduleSlot slot;
  slot.raceNumber = LeadingInteger(FieldAt(raRecord, kRaceNumberPos, 2));
  slot.autoFetchStamp = AutoFetchStamp(FieldAt(raRecord, kPostTimePos, 4), leadMinutes);
  return slot;
}

bool HasPreDrawRecord(const std::vector<std::string_view>& records) {
  return std::any_of(records.begin(), records.end(), [](std::string_view record) {
    return FieldAt(record, kDataKindPos, 1) == "1";
  });
}

std::string TodayText(const app::DateTime& now) { return DayLabel(app::FormatCompactDate(now)); }

// Fixed-width "hhmm" texts compare as text in clock order. Because the window ends at "1800"
// inclusive, every second of 18:00 still counts.
std::vector<int> DueSlots(const std::vector<ScheduleSlot>& slots, const app::DateTime& now) {
  std::vector<int> due;
  const std::string hhmm = ClockHhmm(now);
  if (hhmm < "0900" || hhmm > "1800") return due;
  const std::string stamp = ClockHhmmss(now);
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].raceNumber <= 0) continue;
    // Equal stamps in several slots are all returned, and NavigationTick queues each of them.
    if (Trimmed(slots[i].autoFetchStamp) == stamp) due.push_back(static_cast<int>(i));
  }
  return due;
}

int DueSlot(const std::vector<ScheduleSlot>& slots, const app::DateTime& now) {
  const std::vector<int> due = DueSlots(slots, now);
  return due.empty() ? -1 : due.front();
}

bool ResultsTickDue(std::string_view firstPostTime, int intervalMinutes,
                    const app::DateTime& now) {
  const std::string hhmm = ClockHhmm(now);
  if (hhmm > "1800") return false;
  // With a first post time of "1000" and an interval of 15, the threshold lies 45 minutes earlier,
  // and ticks fire only after it until 18:59.
  const std::string threshold = KeibaFunc::AddMinutes(firstPostTime, -(intervalMinutes + 30));
  return hhmm > threshold;
}

SwitchCheck CheckSwitch(const ScheduleDay& day, const app::DateTime& now) {
  const std::string_view date = Trimmed(day.dateText);
  if (date.empty()) return SwitchCheck::NoDayLoaded;
  // The empty test trims, but this comparison uses the untrimmed text, so a label with padding
  // never counts as today.
  if (day.dateText != TodayText(now)) return SwitchCheck::NotToday;
  if (day.preDrawEntries) return SwitchCheck::EntriesNotDrawn;
  return SwitchCheck::Allowed;
}

std::string SwitchRefusalText(SwitchCheck check) {
  switch (check) {
    case SwitchCheck::Allowed: return {};
    case SwitchCheck::NoDayLoaded: return "ﾃﾞｰﾀを読み込んでください。";
    case SwitchCheck::NotToday: return "本日のﾃﾞｰﾀを読み込んでください。";
    case SwitchCheck::EntriesNotDrawn:
      return "出走表データが最新でありません。JVデータ取得ボタンよりデータを取得してから"
             "オッズを取得してください。";
  }
  return {};
}

void AutoScheduler::ToggleSwitch(const ScheduleDay& day) {
  SetSwitch(!switchOn_, day);
  feedback_.Beep();
  feedback_.Inform(switchOn_ ? kAutoOddsOnText : kAutoOddsOffText);
}

// Every refusal both beeps and informs, and it leaves the switch and the navigation timer off with
// the queue emptied.
void AutoScheduler::SetSwitch(bool on, const ScheduleDay& day) {
  // Only switching on is checked: turning the automatic acquisition off is
  // always allowed and needs no explanation.
  if (on) {
    const SwitchCheck check = CheckSwitch(day, clock_.Now());
    if (check != SwitchCheck::Allowed) {
      feedback_.Beep();
      feedback_.Inform(SwitchRefusalText(check));
      on = false;
    }
  }
  switchOn_ = on;
  navigationTimer_ = on;
  if (!on) waiting_.clear();
}

void AutoScheduler::OnDayLoaded(const ScheduleDay& day, int intervalMinutes) {
  // The odds command reloads the day it fetched for; races waiting for that
  // day stay queued, those of another day are forgotten.
  if (day.dateText != loadedDate_) waiting_.clear();
  loadedDate_ = day.dateText;
  resultsInterval_ = intervalMinutes;
  // A zero interval would fire without pause; such a timer stays stopped.
  resultsTimer_ = intervalMinutes > 0 && day.dateText == TodayText(clock_.Now());
}

bool AutoScheduler::NavigationAllowed(const ScheduleDay& day, const app::DateTime& now) const {
  if (!switchOn_ || Trimmed(day.dateText).empty()) return false;
  if (day.dateText != TodayText(now)) return false;
  const std::string hhmm = ClockHhmm(now);
  return hhmm >= "0900" && hhmm <= "1800";
}

void AutoScheduler::Queue(int slot) {
  if (std::find(waiting_.begin(), waiting_.end(), slot) == waiting_.end()) {
    waiting_.push_back(slot);
  }
}

// The queue is cleared whenever navigation stops being allowed, for example after 18:00 or once
// the date no longer matches, so stale races never fire later.
void AutoScheduler::NavigationTick(const ScheduleDay& day, const OddsCommand& fetchOdds) {
  if (!navigationTimer_) return;
  const app::DateTime now = clock_.Now();
  if (!NavigationAllowed(day, now)) {
    waiting_.clear();
    return;
  }
  // A second is looked at once, so two ticks within it never fetch a race twice.
  const std::string second = ClockHhmmss(now);
  if (second != lastScannedSecond_) {
    lastScannedSecond_ = second;
    for (int slot : DueSlots(day.slots, now)) Queue(slot);
  }
  // At most one race is fetched per tick; the rest wait for later ticks.
  if (fetchRunning() || waiting_.empty()) return;
  const int slot = waiting_.front();
  // The slot leaves the queue before the fetch starts. A tick nested inside the fetch then sees
  // fetchRunning() and cannot take it again.
  waiting_.pop_front();
  // The scope is created before the command runs, so fetchDepth_ stays raised for the whole fetch
  // and is lowered again on return.
  FetchScope scope(*this);
  fetchOdds(slot);
}

void AutoScheduler::ResultsTick(const ScheduleDay& day, const ResultsCommand& fetchResults) {
  if (!resultsTimer_ || fetchRunning()) return;
  if (!ResultsTickDue(day.firstPostTime, resultsInterval_, clock_.Now())) return;
  FetchScope scope(*this);
  // The flag is set only for the duration of the call, so quietResults() reads true only inside
  // this tick's results command.
  quietResults_ = true;
  fetchResults(true);
  quietResults_ = false;
}

}  // namespace acquire
