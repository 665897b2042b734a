/*
 * Tests the acquisition scheduler in two layers. The first is a set of pure helpers: one turns an
 * RA record's post time and a lead into a fetch stamp, one picks the slots whose stamp equals the
 * current second inside the day window, and one decides when a results tick is due. The second is
 * AutoScheduler, driven by a FixedClock and a RecordingFeedback. The fixture sets the clock before
 * each tick, because every decision depends on the time it reads. Its switch refuses to turn on
 * without today's drawn data. A navigation tick fetches one due slot. Ticks that arrive during a
 * fetch queue their slots in waitingSlots instead of nesting. OnDayLoaded decides whether the
 * results timer runs.
 */
#include "acquire/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "app/Clock.h"
#include "app/IniFile.h"
#include "app/RecordingFeedback.h"

namespace acquire {
namespace {

using app::DateTime;

// A ScheduleDay counts as today only when its dateText is kRaceDayText, so this date has to match
// that text. Its time, 15:10:00, is the stamp 151000 that the fixture's races 11 and 12 share, so
// those two are due as soon as the fixture is built.
constexpr DateTime kRaceDay{2024, 6, 2, 15, 10, 0};
const std::string kRaceDayText = "2024年06月02日";

// Keeps the date of kRaceDay and replaces only the time; the second defaults to 0.
DateTime At(int hour, int minute, int second = 0) {
  DateTime t = kRaceDay;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

// An RA record with just the fields the scheduler reads.
std::string RaRecord(const char* raceNumber, const char* postTime, char dataKind = '7') {
  // A blank 1270-character record with only three fields filled: the data kind byte at index 2,
  // the race number at 25..26 and the post time at 873..876. A CR LF is appended, as on a record
  // line.
  std::string ra(1270, ' ');
  ra[2] = dataKind;
  ra.replace(25, 2, raceNumber);
  ra.replace(873, 4, postTime);
  return ra + "\r\n";
}

// The stamp is HHMMSS of the post time minus the lead. For "1005" with lead 65: 605 − 65 = 540
// minutes, which is 09:00, so the stamp is "090000". The stamp is empty for post time 0000, for a
// zero or negative lead, for a blank time, and when the result falls before midnight ("0010" − 30
// = −20 minutes).
TEST(SchedulerStampTest, PostTimeMinusLead) {
  struct Case {
    const char* postTime;
    int lead;
    const char* stamp;
  };
  const Case cases[] = {
      {"1540", 30, "151000"}, {"0920", 30, "085000"}, {"1005", 65, "090000"},
      {"0000", 30, ""},       {"1540", 0, ""},        {"1540", -5, ""},
      {"    ", 30, ""},       {"0010", 30, ""},  // would fall before midnight
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AutoFetchStamp(c.postTime, c.lead), c.stamp) << c.postTime << " lead " << c.lead;
  }
  // AutoFetchTime gives the same moment as HHMM, without seconds.
  EXPECT_EQ(AutoFetchTime("1540", 30), "1510");
}

TEST(SchedulerStampTest, SlotOfRaRecord) {
  // The record gives race number 11 and post 15:40; 15:40 − 30 = 15:10, so the stamp is "151000".
  // A 100-character record does not reach the post-time offset, so its stamp is empty.
  const ScheduleSlot slot = ScheduleSlotOf(RaRecord("11", "1540"), 30);
  EXPECT_EQ(slot.raceNumber, 11);
  EXPECT_EQ(slot.autoFetchStamp, "151000");
  EXPECT_EQ(ScheduleSlotOf(std::string(100, ' '), 30).autoFetchStamp, "");  // short record
}

TEST(SchedulerSettingsTest, LeadAndIntervalFromSettings) {
  // The settings file in a fresh scratch folder doesn't exist yet, so both readers return their
  // defaults: 30 and 15.
  apptest::ScratchFolder folder;
  app::IniFile ini(folder.path() / "Vantelscope2.ini");
  EXPECT_EQ(AutoFetchLeadMinutes(ini), 30);
  EXPECT_EQ(ResultsIntervalMinutes(ini), 15);
  ASSERT_TRUE(ini.WriteString("Time", "AutoOzGet", "45").ok());
  ASSERT_TRUE(ini.WriteInteger("Time", "AutoRdataGet", 5).ok());
  EXPECT_EQ(AutoFetchLeadMinutes(ini), 45);
  EXPECT_EQ(ResultsIntervalMinutes(ini), 5);
  // "3O" is not a number, so the reader falls back to the default 30 rather than reading a partial
  // value.
  ASSERT_TRUE(ini.WriteString("Time", "AutoOzGet", "3O").ok());  // letter O, not zero
  EXPECT_EQ(AutoFetchLeadMinutes(ini), 30);
}

TEST(SchedulerDueSlotTest, ExactSecondWithinTheDayWindow) {
  // DueSlot returns the index of the first slot whose trimmed stamp equals the clock's HHMMSS. The
  // slot must have a nonzero race number and fall inside the day window. A stamp of 08:50 is never
  // due. 18:00:30 is still inside the window, 18:01:00 is not. DueSlots returns every matching
  // index in order. One second either side of the stamp matches nothing.
  const std::vector<ScheduleSlot> slots = {
      {1, "085000"},  // post 09:20, lead 30: before 09:00, never fetched
      {0, "151000"},  // empty slot with a matching stamp is skipped
      {11, "151000"},
      {12, "151000"},
      {5, "175900"},
  };
  EXPECT_EQ(DueSlot(slots, At(15, 10, 0)), 2);
  EXPECT_EQ(DueSlots(slots, At(15, 10, 0)), (std::vector<int>{2, 3}));
  EXPECT_EQ(DueSlot(slots, At(15, 9, 59)), -1);
  EXPECT_EQ(DueSlot(slots, At(15, 10, 1)), -1);
  EXPECT_EQ(DueSlot(slots, At(8, 50, 0)), -1);
  EXPECT_EQ(DueSlot(slots, At(17, 59, 0)), 4);
  EXPECT_EQ(DueSlot({{1, "180030"}}, At(18, 0, 30)), 0);   // 18:00 still inside
  EXPECT_EQ(DueSlot({{1, "180100"}}, At(18, 1, 0)), -1);   // 18:01 outside
  EXPECT_EQ(DueSlot({{1, " 151000 "}}, At(15, 10, 0)), 0);  // stamp compared trimmed
}

TEST(SchedulerResultsTickTest, AfterFirstPostMinusIntervalAndHalfHourUntilSix) {
  struct Case {
    DateTime now;
    bool due;
  };
  // First post 10:05, interval 15: threshold 09:20.
  const Case cases[] = {
      {At(8, 0), false}, {At(9, 20, 59), false}, {At(9, 21), true},
      {At(12, 0), true}, {At(18, 0, 59), true},  {At(18, 1), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResultsTickDue("1005", 15, c.now), c.due)
        << c.now.hour << ":" << c.now.minute << ":" << c.now.second;
  }
}

TEST(SchedulerSwitchTest, HasPreDrawRecordLooksAtDataKind) {
  // The data kind byte at index 2 is '2' for a drawn record and '1' for a pre-draw one. A blank
  // 555-character record does not count as pre-draw.
  const std::string drawn = RaRecord("01", "1000", '2');
  const std::string preDraw = RaRecord("01", "1000", '1');
  EXPECT_FALSE(HasPreDrawRecord({drawn, std::string(555, ' ')}));
  EXPECT_TRUE(HasPreDrawRecord({drawn, preDraw}));
}

class AutoSchedulerTest : public ::testing::Test {
 protected:
  // Today's first post is 10:05. Race 1 is due at 09:35:00, and races 11 and 12 share 15:10:00,
  // which is the clock's starting time.
  AutoSchedulerTest() {
    today.dateText = kRaceDayText;
    today.firstPostTime = "1005";
    today.slots = {{1, "093500"}, {11, "151000"}, {12, "151000"}};
  }
  // clock and feedback come before scheduler because members are initialized in declaration order
  // and the scheduler is built from them.
  app::FixedClock clock{kRaceDay};
  app::RecordingFeedback feedback;
  AutoScheduler scheduler{clock, feedback};
  ScheduleDay today;
};

// Three refusals: no data, another day's data, and pre-draw entries. Each gives beep, the refusal,
// beep, then the switch-off message. The switch stays off and the navigation timer never starts.
TEST_F(AutoSchedulerTest, SwitchRefusalsThenOffMessage) {
  ScheduleDay noDay;
  ScheduleDay yesterday = today;
  yesterday.dateText = "2024年06月01日";
  ScheduleDay preDraw = today;
  preDraw.preDrawEntries = true;
  struct Case {
    const ScheduleDay* day;
    const char* refusal;
  };
  const Case cases[] = {
      {&noDay, "ﾃﾞｰﾀを読み込んでください。"},
      {&yesterday, "本日のﾃﾞｰﾀを読み込んでください。"},
      {&preDraw,
       "出走表データが最新でありません。JVデータ取得ボタンよりデータを取得してからオッズを取得"
       "してください。"},
  };
  for (const Case& c : cases) {
    // Cleared so that each case's feedback is compared on its own.
    feedback.lines.clear();
    scheduler.ToggleSwitch(*c.day);
    EXPECT_EQ(feedback.lines,
              (std::vector<std::string>{"beep", std::string("inform: ") + c.refusal, "beep",
                                        "inform: オッズ自動取得を解除しました。"}));
    EXPECT_FALSE(scheduler.switchOn());
    EXPECT_FALSE(scheduler.navigationTimerRunning());
  }
}

// Turning the switch on with today's data starts the navigation timer. The second toggle turns it
// off even though the day passed in is yesterday's, since the off path checks no day.
TEST_F(AutoSchedulerTest, SwitchOnWithTodayThenOffWithoutRefusal) {
  scheduler.ToggleSwitch(today);
  EXPECT_TRUE(scheduler.switchOn());
  EXPECT_TRUE(scheduler.navigationTimerRunning());
  // Switching off is never refused, even after another day was loaded.
  ScheduleDay yesterday = today;
  yesterday.dateText = "2024年06月01日";
  scheduler.ToggleSwitch(yesterday);
  EXPECT_FALSE(scheduler.navigationTimerRunning());
  EXPECT_EQ(feedback.lines,
            (std::vector<std::string>{"beep", "inform: オッズ自動取得を有効化しました。", "beep",
                                      "inform: オッズ自動取得を解除しました。"}));
}

// A tick needs both the switch on and today's day; either one missing fetches nothing.
TEST_F(AutoSchedulerTest, NavigationTickFetchesDueRacesOnlyWhenOnAndToday) {
  std::vector<int> fetched;
  auto fetch = [&](int slot) { fetched.push_back(slot); };
  scheduler.NavigationTick(today, fetch);  // switch off
  EXPECT_TRUE(fetched.empty());

  scheduler.SetSwitch(true, today);
  ScheduleDay other = today;
  other.dateText = "2024年06月01日";
  scheduler.NavigationTick(other, fetch);  // the loaded day is no longer today
  EXPECT_TRUE(fetched.empty());

  // At 15:10:00 indexes 1 and 2 are due but only index 1 is fetched. Index 2 is fetched on the
  // next tick at 15:10:01, although its stamp no longer matches that second. By 15:10:02 nothing
  // is left.
  scheduler.NavigationTick(today, fetch);
  EXPECT_EQ(fetched, (std::vector<int>{1}));  // one race per tick
  clock.Set(At(15, 10, 1));
  scheduler.NavigationTick(today, fetch);
  EXPECT_EQ(fetched, (std::vector<int>{1, 2}));  // the race sharing the second follows
  clock.Set(At(15, 10, 2));
  scheduler.NavigationTick(today, fetch);
  EXPECT_EQ(fetched, (std::vector<int>{1, 2}));
}

TEST_F(AutoSchedulerTest, TickDuringAFetchWaitsInsteadOfNesting) {
  // Slots 0, 1 and 2 fall at 09:35:00, :01 and :03. OnDayLoaded starts the results timer, so the
  // nested results tick at 09:35:01 would be due if it were not inside a fetch.
  today.slots = {{1, "093500"}, {2, "093501"}, {3, "093503"}};
  scheduler.SetSwitch(true, today);
  scheduler.OnDayLoaded(today, 15);
  std::vector<int> fetched;
  // The fetch of slot 0 imitates a read loop that lets the timers run. It advances the clock one
  // second and ticks from inside. Slot 1 must then be queued, not fetched, and the results
  // callback must not run.
  std::function<void(int)> fetch = [&](int slot) {
    fetched.push_back(slot);
    if (slot != 0) return;
    EXPECT_TRUE(scheduler.fetchRunning());
    // The read loop lets the timers run: the next second's ticks arrive inside.
    clock.Set(At(9, 35, 1));
    scheduler.NavigationTick(today, fetch);
    scheduler.ResultsTick(today, [&](bool) { ADD_FAILURE() << "results nested in a fetch"; });
  };
  clock.Set(At(9, 35, 0));
  scheduler.NavigationTick(today, fetch);
  EXPECT_EQ(fetched, (std::vector<int>{0}));
  EXPECT_EQ(scheduler.waitingSlots(), (std::deque<int>{1}));
  EXPECT_FALSE(scheduler.fetchRunning());

  // The next tick outside any fetch takes the waiting slot 1 first.
  clock.Set(At(9, 35, 2));
  scheduler.NavigationTick(today, fetch);
  EXPECT_EQ(fetched, (std::vector<int>{0, 1}));

  {
    // FetchScope marks the scheduler busy for the block, the same as an automatic fetch. Slot 2,
    // due at :03, is queued only once although two ticks see it.
    AutoScheduler::FetchScope userFetch(scheduler);  // a fetch the user started
    clock.Set(At(9, 35, 3));
    scheduler.NavigationTick(today, fetch);
    scheduler.NavigationTick(today, fetch);  // a second tick within the same second
  }
  EXPECT_EQ(fetched, (std::vector<int>{0, 1}));
  // Once the scope has ended, the first tick at :04 fetches the queued slot 2 and the second tick
  // finds the queue empty.
  clock.Set(At(9, 35, 4));
  scheduler.NavigationTick(today, fetch);
  scheduler.NavigationTick(today, fetch);
  EXPECT_EQ(fetched, (std::vector<int>{0, 1, 2}));  // once, not once per tick
  EXPECT_TRUE(scheduler.waitingSlots().empty());
}

TEST_F(AutoSchedulerTest, TwoTicksInOneSecondFetchOnce) {
  scheduler.SetSwitch(true, today);
  clock.Set(At(9, 35, 0));
  int fetches = 0;
  // Both ticks read 09:35:00; only the first fetches race 1, and the second does not fetch the
  // same second's slot again.
  scheduler.NavigationTick(today, [&](int) { ++fetches; });
  scheduler.NavigationTick(today, [&](int) { ++fetches; });
  EXPECT_EQ(fetches, 1);
}

TEST_F(AutoSchedulerTest, WaitingRacesAreForgottenWhenTheSwitchGoesOffOrADayLoads) {
  scheduler.OnDayLoaded(today, 15);
  scheduler.SetSwitch(true, today);
  {
    // The busy scope at the starting clock time, 15:10:00, queues the due races 11 and 12.
    AutoScheduler::FetchScope busy(scheduler);
    scheduler.NavigationTick(today, [](int) {});
  }
  ASSERT_FALSE(scheduler.waitingSlots().empty());
  scheduler.OnDayLoaded(today, 15);  // the reload after a fetch keeps them
  EXPECT_FALSE(scheduler.waitingSlots().empty());
  ScheduleDay other = today;
  other.dateText = "2024年06月01日";
  // Loading a day with a different dateText drops the queue; reloading the same day does not.
  scheduler.OnDayLoaded(other, 15);
  EXPECT_TRUE(scheduler.waitingSlots().empty());
  scheduler.OnDayLoaded(today, 15);
  clock.Set(At(9, 35, 0));
  {
    AutoScheduler::FetchScope busy(scheduler);
    scheduler.NavigationTick(today, [](int) {});
  }
  ASSERT_FALSE(scheduler.waitingSlots().empty());
  // Switching off also drops the queue.
  scheduler.SetSwitch(false, today);
  EXPECT_TRUE(scheduler.waitingSlots().empty());
}

TEST_F(AutoSchedulerTest, ResultsTimerFollowsTheLoadedDayAndRunsQuietly) {
  ScheduleDay yesterday = today;
  yesterday.dateText = "2024年06月01日";
  int runs = 0;
  auto results = [&](bool quiet) {
    ++runs;
    EXPECT_TRUE(quiet);
    EXPECT_TRUE(scheduler.quietResults());
  };

  // The results timer starts only for today's day, and a tick with another day runs nothing.
  scheduler.OnDayLoaded(yesterday, 15);
  EXPECT_FALSE(scheduler.resultsTimerRunning());
  scheduler.ResultsTick(yesterday, results);
  EXPECT_EQ(runs, 0);

  // With a zero interval the timer is not started at all.
  scheduler.OnDayLoaded(today, 0);  // a zero interval would fire without pause
  EXPECT_FALSE(scheduler.resultsTimerRunning());

  scheduler.OnDayLoaded(today, 15);
  EXPECT_TRUE(scheduler.resultsTimerRunning());
  EXPECT_EQ(scheduler.resultsIntervalMinutes(), 15);
  // 09:20 is not yet past the 09:20 threshold (10:05 − 15); 09:35 is. The callback gets quiet =
  // true and sees quietResults() set only while it runs. 18:05 is past the window.
  clock.Set(At(9, 20));
  scheduler.ResultsTick(today, results);
  EXPECT_EQ(runs, 0);
  clock.Set(At(9, 35));
  scheduler.ResultsTick(today, results);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(scheduler.quietResults());
  clock.Set(At(18, 5));
  scheduler.ResultsTick(today, results);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace acquire
