#pragma once
// The rules of the automatic acquisition on a race day: the odds of each race
// are fetched a set number of minutes before its post time (navigation timer,
// every second, while the switch is on), and the day's results at a fixed
// interval (results timer, while today's day is loaded). The timers themselves
// belong to the window; it calls the ticks below and runs the commands they
// hand back.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Clock.h"
#include "app/UserFeedback.h"

namespace app {
class IniFile;
}

namespace acquire {

// Post time "hhmm" minus `leadMinutes` as "hhmm"; empty when the post time is
// zero or blank, the lead is not positive, or the result would fall before
// midnight.
std::string AutoFetchTime(std::string_view postTime, int leadMinutes);
// AutoFetchTime + "00" (compared with the clock as "hhmmss"); empty likewise.
std::string AutoFetchStamp(std::string_view postTime, int leadMinutes);

// The lead time [Time] AutoOzGet in minutes (default 30).
int AutoFetchLeadMinutes(const app::IniFile& settings);
// The results timer interval [Time] AutoRdataGet in minutes as the day load
// reads it (default 15).
int ResultsIntervalMinutes(const app::IniFile& settings);

// What the scheduler needs of one race slot of the loaded day.
struct ScheduleSlot {
  int raceNumber = 0;           // RA positions 26-27; 0 for an empty slot
  std::string autoFetchStamp;   // "hhmmss" or empty
};
ScheduleSlot ScheduleSlotOf(std::string_view raRecord, int leadMinutes);

// What the scheduler needs of the loaded day.
struct ScheduleDay {
  std::string dateText;             // text of the date selector, "yyyy年mm月dd日" or empty
  std::vector<ScheduleSlot> slots;  // in race-list order
  std::string firstPostTime;        // post time "hhmm" of slot 0 (RA 874-877)
  bool preDrawEntries = false;      // some RA or SE record still has data kind "1"
};

// True when any of the records has data kind "1" (position 3), the entry list
// published before the draw.
bool HasPreDrawRecord(const std::vector<std::string_view>& records);

// "yyyy年mm月dd日" of the clock's date, the form of the date selector's items.
std::string TodayText(const app::DateTime& now);

// Index of the slot whose odds are due at `now`: the current time must lie
// between 09:00 and 18:00, and the slot's race number must be positive; the
// first slot whose stamp equals "hhmmss" wins. -1 when none is due.
int DueSlot(const std::vector<ScheduleSlot>& slots, const app::DateTime& now);
// Every slot due at `now`, in race-list order.
std::vector<int> DueSlots(const std::vector<ScheduleSlot>& slots, const app::DateTime& now);

// Whether a results tick at `now` runs the results command: not after 18:00,
// and later than the first post time minus (interval + 30) minutes.
bool ResultsTickDue(std::string_view firstPostTime, int intervalMinutes,
                    const app::DateTime& now);

enum class SwitchCheck { Allowed, NoDayLoaded, NotToday, EntriesNotDrawn };
SwitchCheck CheckSwitch(const ScheduleDay& day, const app::DateTime& now);
// The information text of a refusal; empty for Allowed.
std::string SwitchRefusalText(SwitchCheck check);

extern const char kAutoOddsOnText[];
extern const char kAutoOddsOffText[];

// The state of the automatic acquisition: the switch, the two timers and the
// fetch in progress. A tick that arrives while a fetch runs (the read loops let
// timers run) never starts a second fetch inside it: a race that falls due
// meanwhile waits in a queue and is fetched at the first free tick, and a
// results tick is skipped, since the next one comes within the interval.
class AutoScheduler {
 public:
  using OddsCommand = std::function<void(int slot)>;       // select the race, fetch its odds
  using ResultsCommand = std::function<void(bool quiet)>;  // fetch the day's results

  AutoScheduler(const app::Clock& clock, app::UserFeedback& feedback)
      : clock_(clock), feedback_(feedback) {}

  // The menu command: inverts the switch, runs the switch check, then tells
  // the user whether the automatic odds acquisition is now on or off.
  void ToggleSwitch(const ScheduleDay& day);
  // The switch check, run whenever the switch changes: a refusal is reported
  // and turns the switch off; otherwise the navigation timer follows it.
  void SetSwitch(bool on, const ScheduleDay& day);
  bool switchOn() const { return switchOn_; }
  bool navigationTimerRunning() const { return navigationTimer_; }

  // The day load stops the results timer and starts it again only for today's
  // day, with the interval read at this moment. A non-positive interval leaves
  // it stopped. Races still waiting are forgotten when another day is loaded.
  void OnDayLoaded(const ScheduleDay& day, int intervalMinutes);
  bool resultsTimerRunning() const { return resultsTimer_; }
  int resultsIntervalMinutes() const { return resultsInterval_; }

  // Navigation timer tick (every second).
  void NavigationTick(const ScheduleDay& day, const OddsCommand& fetchOdds);
  // Results timer tick (every interval).
  void ResultsTick(const ScheduleDay& day, const ResultsCommand& fetchResults);

  // Set while the results timer runs the results command: it then sounds no beeps.
  bool quietResults() const { return quietResults_; }

  // Marks a fetch in progress for as long as it lives; the window wraps every
  // fetch in one, whether started by the user or by a tick.
  class FetchScope {
   public:
    explicit FetchScope(AutoScheduler& s) : s_(s) { ++s_.fetchDepth_; }
    ~FetchScope() { --s_.fetchDepth_; }
    FetchScope(const FetchScope&) = delete;
    FetchScope& operator=(const FetchScope&) = delete;

   private:
    AutoScheduler& s_;
  };
  bool fetchRunning() const { return fetchDepth_ > 0; }
  const std::deque<int>& waitingSlots() const { return waiting_; }

 private:
  bool NavigationAllowed(const ScheduleDay& day, const app::DateTime& now) const;
  void Queue(int slot);

  const app::Clock& clock_;
  app::UserFeedback& feedback_;
  bool switchOn_ = false;
  bool navigationTimer_ = false;
  bool resultsTimer_ = false;
  int resultsInterval_ = 0;
  bool quietResults_ = false;
  int fetchDepth_ = 0;
  std::deque<int> waiting_;
  std::string lastScannedSecond_;
  std::string loadedDate_;
};

}  // namespace acquire
