/*
 * Holds the day, race and time selections and turns window events into loads. A day selection
 * fills the catalogue and then loads the race it returns through LoadRace. A time selection
 * redraws through ShowTimePoint. Every entry point checks its index and does nothing when it is
 * out of range, so pages can forward raw events. selectedRace_ and model_.selectedTime are the
 * positions that the previous and next methods move by one.
 */
#include "race/RaceBrowser.h"

#include <cstdio>

#include "app/Clock.h"
#include "keiba/RecordField.h"
#include "race/RaceViews.h"
#include "race/TimePointView.h"

namespace race {

namespace {

using KeibaFunc::FieldAt;
using KeibaFunc::LeadingInteger;

std::string ClockHhmm(const app::DateTime& t) {
  char text[16];
  // Zero-padded to four digits, so it compares as text with the post-time fields. Example: 9:05
  // gives "0905".
  std::snprintf(text, sizeof text, "%02d%02d", t.hour, t.minute);
  return text;
}

}  // namespace

void RaceBrowser::BuildDateList() {
  dates_ = race::BuildDateList(context_.folder, context_.clock.Now());
  // A new date list makes every old selection stale, so day, race and time are all cleared
  // together.
  selectedDay_.clear();
  catalogue_.raceList.clear();
  selectedRace_ = -1;
  model_.timeList.clear();
  model_.selectedTime = -1;
  context_.views.DateListBuilt(dates_);
}

void RaceBrowser::SelectDay(const std::string& label) {
  selectedDay_ = label;
  selectedRace_ = -1;
  const int race = catalogue_.LoadDay(label, context_);
  if (race < 0) {
    // Nothing to show: the loader does nothing, and no slot of the old day is
    // referred to any more.
    model_ = RaceModel();
    return;
  }
  SelectRace(race);
}

void RaceBrowser::ReloadDay() {
  // Reloads the same label. Before any day is chosen it does nothing.
  if (!selectedDay_.empty()) SelectDay(selectedDay_);
}

void RaceBrowser::SelectRace(int index) {
  if (index < 0 || index >= static_cast<int>(catalogue_.raceList.size())) return;
  selectedRace_ = index;
  LoadRace(catalogue_, model_, index, context_);
}

void RaceBrowser::SelectTime(int index) {
  if (index < 0 || index >= static_cast<int>(model_.timeList.size())) return;
  model_.selectedTime = index;
  ShowTimePoint(catalogue_, model_, context_);
}

void RaceBrowser::PressSeriesButton(int button) {
  if (button < 0 || button >= static_cast<int>(model_.buttons.size())) return;
  // The pressed button is recorded even when no time point can be shown for it.
  pressedButton_ = button;
  if (model_.timeList.empty()) return;
  const TimePointButton& b = model_.buttons[static_cast<size_t>(button)];
  // A caption of "-" or an index of -1 is the default button, left for a series that has no line.
  if (b.caption == "-" || b.index < 0 || b.index >= static_cast<int>(model_.timeList.size())) {
    return;
  }
  SelectTime(b.index);
}

void RaceBrowser::PreviousTime() {
  // selectedTime 0 is the first item and -1 is no selection, so both stop the move.
  if (catalogue_.raceList.empty() || model_.timeList.empty() || model_.selectedTime <= 0) return;
  SelectTime(model_.selectedTime - 1);
}

void RaceBrowser::NextTime() {
  const int last = static_cast<int>(model_.timeList.size()) - 1;
  if (catalogue_.raceList.empty() || last < 0 || model_.selectedTime >= last) return;
  SelectTime(model_.selectedTime + 1);
}

void RaceBrowser::PreviousRace() {
  if (catalogue_.raceList.empty() || selectedRace_ <= 0) return;
  SelectRace(selectedRace_ - 1);
}

void RaceBrowser::NextRace() {
  const int last = static_cast<int>(catalogue_.raceList.size()) - 1;
  if (last < 0 || selectedRace_ >= last) return;
  SelectRace(selectedRace_ + 1);
}

void RaceBrowser::UpDownClick(int position) {
  // With fewer than two races the click is ignored. SelectRace still checks `position` against the
  // list.
  if (catalogue_.raceList.size() < 2) return;
  SelectRace(position);
}

void RaceBrowser::NextRaceToStart() {
  if (selectedDay_.empty() || catalogue_.raceList.empty()) return;
  const app::DateTime now = context_.clock.Now();
  // The first slot's RA date stands for the whole day. The button works only when that date
  // matches today's date as FormatCompactDate writes it.
  const std::string& ra = catalogue_.slots[0].ra;
  const std::string slotDay =
      std::string(FieldAt(ra, layout::kYear.pos, layout::kYear.width)) +
      std::string(FieldAt(ra, layout::kMonthDay.pos, layout::kMonthDay.width));
  if (app::FormatCompactDate(now) != slotDay) return;
  const int next = NextRaceIndex(catalogue_, ClockHhmm(now));
  if (next >= 0) SelectRace(next);
}

int NextRaceIndex(const DayCatalogue& catalogue, std::string_view nowHhmm) {
  int best = -1;
  int bestDistance = 0;
  const int now = LeadingInteger(nowHhmm);
  for (size_t n = 0; n < catalogue.raceList.size() && n < catalogue.slots.size(); ++n) {
    const std::string_view post =
        FieldAt(catalogue.slots[n].ra, layout::kPostTime.pos, layout::kPostTime.width);
    // Text comparison of equal-width, zero-padded hhmm strings orders them like times. A post time
    // equal to now is skipped.
    if (!(nowHhmm < post)) continue;
    // The difference of the hhmm numbers themselves; the first race wins a tie.
    const int d = LeadingInteger(post) - now;
    // The strict less-than keeps the earlier index when two distances are equal.
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(n);
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace race
