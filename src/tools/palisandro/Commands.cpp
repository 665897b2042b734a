/*
 * Runs palisandro's fetch actions against a Session. RunFetch dispatches by action to the
 * accumulated acquisition, one race's odds, bulk odds, or a day fetch (results, mining or WIN5).
 * Each path turns its object's failureReported into exit status 0 or 1. The signal handler only
 * sets a flag. HandleInterrupt, called by the caller, runs the session's onInterrupt at most once,
 * and each fetch installs its own onInterrupt before work starts so the interrupt reaches the
 * object that is running.
 */
#include "Commands.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "acquire/AccumulatedAcquisition.h"
#include "acquire/BulkOddsRun.h"
#include "acquire/DayFetch.h"
#include "acquire/DrawCheck.h"
#include "acquire/RaceOddsFetch.h"
#include "acquire/StoredRaceDays.h"
#include "keiba/RecordField.h"

namespace palisandro {

namespace {

// Written from the signal handler, so it has type volatile sig_atomic_t.
volatile std::sig_atomic_t gInterrupted = 0;
// A second signal finds this set and triggers no second cancel.
bool gInterruptHandled = false;

void OnSignal(int) { gInterrupted = 1; }

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;

int ExitFor(bool failureReported) { return failureReported ? kExitFailed : kExitDone; }

void Complain(const std::string& text) { std::fprintf(stderr, "palisandro: %s\n", text.c_str()); }

// Asks the acquisition's cancel question with Yes as the answer: an interrupt
// is the user's answer already.
void CancelAnsweringYes(app::RecordingFeedback& feedback, const std::function<void()>& cancel) {
  // The previous default is restored afterwards, so questions after the cancel get their usual
  // answer.
  const bool saved = feedback.defaultAnswer;
  feedback.defaultAnswer = true;
  cancel();
  feedback.defaultAnswer = saved;
}

using DayRaces = std::array<std::string, acquire::BulkOddsRun::kSlots>;

// The races of a stored day, slot by slot as the race list shows them; nothing
// when the day has no day race file.
std::optional<DayRaces> StoredRaces(Session& s, const std::string& raceDay) {
  // The BulkOddsRun is used only to select the day and read its race list; nothing is run.
  acquire::BulkOddsRun reader(s.jvLink, s.folder, s.feedback, s.cancel);
  reader.SetDays(acquire::StoredRaceDays(s.folder));
  if (!reader.SelectDay(acquire::DayLabel(raceDay))) return std::nullopt;
  return reader.races();
}

// A slot holds a race when its year is set, as in the race list.
bool HoldsRace(const DayRaces& races, int index) {
  if (index < 0 || index >= static_cast<int>(races.size())) return false;
  // The year field is at offset 12, 4 characters long; blank or "0000" marks an empty slot.
  const std::string_view year = KeibaFunc::FieldAt(races[static_cast<size_t>(index)], 12, 4);
  return year.size() == 4 && year != "    " && year != "0000";
}

int FetchAccumulated(const Options& o, Session& s) {
  acquire::AccumulatedAcquisition acquisition(s.jvLink, s.folder, s.settings, s.feedback,
                                              s.clock);
  acquisition.SetSetupData(o.action == Action::Setup);
  if (o.from) acquisition.SetStartTime(*o.from);
  s.onInterrupt = [&] { CancelAnsweringYes(s.feedback, [&] { acquisition.Cancel(); }); };
  acquisition.Start();
  // The window's 10 ms download timer.
  while (acquisition.downloading()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    s.feedback.ProcessPendingEvents();
    if (acquisition.downloading()) acquisition.PollDownload();
  }
  return ExitFor(acquisition.failureReported());
}

int FetchOdds(const Options& o, Session& s) {
  const std::optional<DayRaces> races = StoredRaces(s, o.raceDay);
  if (!races) {
    Complain("no race data is stored for " + acquire::DayLabel(o.raceDay));
    return kExitFailed;
  }
  const int index = o.race.value_or(0);
  if (!HoldsRace(*races, index)) {
    Complain("the race list of " + acquire::DayLabel(o.raceDay) + " has no race " +
             std::to_string(index));
    return kExitFailed;
  }
  const std::string& race = (*races)[static_cast<size_t>(index)];
  acquire::RaceOddsFetch fetch(s.jvLink, s.folder, s.feedback, s.errorLog, s.cancel);
  // Here an interrupt only sets the shared cancel flag that the fetch was given; no question is
  // asked.
  s.onInterrupt = [&] { s.cancel.set = true; };
  fetch.Run(race, acquire::DrawPending(s.folder, race));
  return ExitFor(fetch.failureReported());
}

int FetchBulk(const Options& o, Session& s) {
  acquire::BulkOddsRun run(s.jvLink, s.folder, s.feedback, s.cancel);
  run.SetDays(acquire::StoredRaceDays(s.folder));
  // A month or year run starts from any stored day of that month or year.
  const size_t prefix = o.action == Action::BulkDay ? 8 : o.action == Action::BulkMonth ? 6 : 4;
  bool selected = false;
  for (const std::string& day : run.days()) {
    if (acquire::RaceDayOfLabel(day).compare(0, prefix, o.raceDay, 0, prefix) == 0) {
      selected = run.SelectDay(day);
      break;
    }
  }
  if (!selected) {
    Complain("no race data is stored for that " +
             std::string(prefix == 8 ? "day" : prefix == 6 ? "month" : "year"));
    return kExitFailed;
  }
  s.onInterrupt = [&] { CancelAnsweringYes(s.feedback, [&] { run.Cancel(); }); };
  switch (o.action) {
    case Action::BulkMonth: run.RunMonth(); break;
    case Action::BulkYear: run.RunYear(); break;
    default: run.RunDay(); break;
  }
  return ExitFor(run.failureReported());
}

int FetchDay(const Options& o, Session& s) {
  const std::optional<DayRaces> races = StoredRaces(s, o.raceDay);
  const int index = o.race.value_or(0);
  const bool raceSelected = races && HoldsRace(*races, index);
  // An explicit --race that names no race is an error. Without --race, a missing race 0 only means
  // that no race is selected.
  if (o.race && !raceSelected) {
    Complain("the race list of " + acquire::DayLabel(o.raceDay) + " has no race " +
             std::to_string(index));
    return kExitFailed;
  }
  // Mining alone cannot run without a selected stored race.
  if (o.action == Action::Mining && !raceSelected) {
    Complain("mining data is fetched for a day with stored races; " +
             acquire::DayLabel(o.raceDay) + " has none");
    return kExitFailed;
  }
  // Without stored races the day is still asked for: payouts and WIN5 are
  // filed without a day race file.
  acquire::DayFetchRequest request;
  request.dayKey = o.raceDay;
  request.raceSelected = raceSelected;
  if (raceSelected) request.raceLabel = acquire::RaceLabelOf((*races)[static_cast<size_t>(index)]);

  acquire::DayFetch fetch(s.jvLink, s.folder, s.feedback, s.errorLog, s.cancel);
  s.onInterrupt = [&] { s.cancel.set = true; };
  switch (o.action) {
    case Action::Mining: fetch.FetchMining(request); break;
    case Action::Win5: fetch.FetchWin5(request); break;
    default: fetch.FetchResults(request); break;
  }
  // Refused records are reported but do not change the exit status.
  if (fetch.refusedRecords() > 0) {
    Complain(std::to_string(fetch.refusedRecords()) + " corrupt records were left out");
  }
  return ExitFor(fetch.failureReported());
}

}  // namespace

void InstallInterruptHandler() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

void HandleInterrupt(Session& session) {
  // This runs only after a signal and only once per process.
  if (!gInterrupted || gInterruptHandled) return;
  gInterruptHandled = true;
  if (session.onInterrupt) session.onInterrupt();
}

int RunFetch(const Options& options, Session& session) {
  switch (options.action) {
    case Action::Setup:
    case Action::Normal: return FetchAccumulated(options, session);
    case Action::Odds: return FetchOdds(options, session);
    case Action::BulkDay:
    case Action::BulkMonth:
    case Action::BulkYear: return FetchBulk(options, session);
    case Action::Results:
    case Action::Mining:
    case Action::Win5: return FetchDay(options, session);
  }
  // Reached only when the action holds a value outside the enum.
  return kExitFailed;
}

}  // namespace palisandro
