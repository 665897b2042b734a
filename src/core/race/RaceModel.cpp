/*
 * Loads one catalogue slot into a RaceModel and calls RaceViews in a fixed order. LoadRace first
 * resets the model and finds the odds folder through DataFolder from the slot's RA key. It then
 * reads the O1 lines, applies the first-data and advance-sale cuts, picks up to three series
 * lines, builds the time list and shows its newest point. The O2 lines go through the same steps,
 * and the three-series measures follow. Each view receives the same catalogue and model pair, so
 * it sees only the fields filled before its call.
 */
#include "race/RaceModel.h"

#include <algorithm>
#include <cstdio>

#include "acquire/DataFolder.h"
#include "app/SettingsKeys.h"
#include "keiba/RecordField.h"
#include "race/DayCatalogue.h"
#include "race/RaceViews.h"
#include "race/RecordFile.h"
#include "race/TimePointView.h"

namespace race {

namespace {

using KeibaFunc::FieldAt;

std::string_view Field(std::string_view record, layout::Field f) {
  return FieldAt(record, f.pos, f.width);
}

std::string FourDigits(int value) {
  char text[16];
  // Example: 930 gives "0930". It is appended to the RA month-day to form the first-data cut key.
  std::snprintf(text, sizeof text, "%04d", value);
  return text;
}

SeriesSettings ReadSeriesSettings(const app::IniFile& ini) {
  namespace keys = app::settings;
  SeriesSettings s;
  s.notUse = keys::Read(ini, keys::kTimeNotUse);
  s.first = keys::Read(ini, keys::kTimeFirstText);
  s.second = keys::Read(ini, keys::kTimeSecond);
  s.thirdMinutes = keys::Read(ini, keys::kTimeThird);
  return s;
}

// The three-series lines of a snapshot list, after the advance-sale cut when
// the menu item asks for it.
std::vector<int> PickSeries(std::vector<std::string>& lines, SeriesKind kind,
                            const std::string& raceDayMmdd, const RaceSlot& slot,
                            const app::IniFile& ini, std::vector<std::string>& seriesLines) {
  // The cut edits `lines` in place. The stored list, the time list built from it later and the
  // returned indexes therefore all refer to the same lines.
  if (app::settings::Read(ini, app::settings::kMaeUriIgnore)) ApplyAdvanceSaleCut(lines);
  const ThreeSeriesPick pick = PickThreeSeries(
      lines, kind, raceDayMmdd, Field(slot.ra, layout::kPostTime), ReadSeriesSettings(ini));
  const std::vector<int> indexes = pick.Indexes();
  seriesLines.clear();
  for (int i : indexes) seriesLines.push_back(lines[static_cast<size_t>(i)]);
  return indexes;
}

void SetButtons(RaceModel& model, const std::vector<int>& indexes) {
  // Every button is reset first, so a button past the picked lines shows "-" with index -1.
  for (auto& button : model.buttons) button = TimePointButton{};
  for (size_t k = 0; k < model.seriesO1Lines.size() && k < model.buttons.size(); ++k) {
    model.buttons[k].caption = AnnouncedHourMinute(model.seriesO1Lines[k]);
    // indexes[k] pairs with seriesO1Lines[k], because both come from the same PickSeries call.
    model.buttons[k].index = indexes[k];
  }
}

}  // namespace

const char kNoOddsNoticeText[] = "当レースはオッズが未取得です。";

void SortFlags::SetAll(int value) {
  raceCard.fill(value);
  for (auto& flags : threeSeries) flags.fill(value);
  betTypeComparison.fill(value);
  for (auto& flags : abnormalOdds) flags.fill(value);
}

std::filesystem::path RaceModel::O1File() const {
  // Empty unless the O1 file was found during LoadRace.
  if (oddsFolder.empty() || oddsFileStem.empty()) return {};
  return oddsFolder / (oddsFileStem + ".jvO1");
}

std::filesystem::path RaceModel::O2File() const {
  if (oddsFolder.empty() || oddsFileStem.empty()) return {};
  return oddsFolder / (oddsFileStem + ".jvO2");
}

void LoadRace(DayCatalogue& catalogue, RaceModel& model, int index, const LoadContext& context) {
  // An index outside the race list leaves the model as it was.
  if (index < 0 || index >= static_cast<int>(catalogue.raceList.size())) return;
  RaceViews& views = context.views;
  const app::IniFile& ini = context.settings;
  namespace keys = app::settings;

  // A load replaces the whole model.
  model = RaceModel();
  model.raceIndex = index;
  // Every view call below receives this same pair.
  const RaceContext race{catalogue, model};
  const RaceSlot& slot = catalogue.slots[static_cast<size_t>(index)];
  views.ShowAnalysisPages(true);
  views.RaceLoadStarted(race);

  model.newPayoutRate = catalogue.newPayoutRate;
  const std::string raceKey(FieldAt(slot.ra, layout::kYear.pos, 16));
  // When no O1 file is found, oddsFolder and oddsFileStem stay empty, so O1File() and O2File()
  // return empty paths.
  if (const auto o1 = context.folder.OddsFile(raceKey, ".jvO1")) {
    model.oddsFolder = o1->parent_path();
    model.oddsFileStem = std::string(Field(slot.ra, layout::kStem));
  }
  // Clamped so a bad runner field cannot make per-horse loops run past kHorses.
  model.runnerCount =
      std::clamp(KeibaFunc::LeadingInteger(Field(slot.ra, layout::kRunners)), 0, kHorses);

  const bool ignoreFirst = keys::Read(ini, keys::kTimeIgnoFirstTime);
  const std::string cut = std::string(Field(slot.ra, layout::kMonthDay)) +
                          FourDigits(keys::Read(ini, keys::kTimeFirst));
  const std::string raceDay = catalogue.RaceDay();
  // Example: "20110529" gives "0529". It is empty when no day is chosen.
  const std::string raceDayMmdd = raceDay.size() == 8 ? raceDay.substr(4, 4) : std::string();

  views.RaceCardCleared(race);

  if (auto lines = ReadRecordLines(model.O1File(), layout::kO1Line, BadLine::Drop)) {
    model.o1Lines = std::move(*lines);
    // The O1 cut compares the key as an integer, while the O2 cut below compares it as text.
    if (!ignoreFirst) ApplyFirstDataCut(model.o1Lines, cut, CutCompare::AsInteger);
    if (!model.o1Lines.empty()) {
      const std::vector<int> indexes =
          PickSeries(model.o1Lines, SeriesKind::O1, raceDayMmdd, slot, ini, model.seriesO1Lines);
      SetButtons(model, indexes);
      model.timeList.reserve(model.o1Lines.size());
      for (const auto& line : model.o1Lines) model.timeList.push_back(TimeListItem(line));
      // Lines are stored oldest first, so the last item is the newest snapshot. It must be
      // selected before ShowTimePoint runs.
      model.selectedTime = static_cast<int>(model.timeList.size()) - 1;
      views.TimeListChanged(race);
      ShowTimePoint(catalogue, model, context);
      model.labels.timePointCount = std::to_string(model.timeList.size());
      views.TimePointCountChanged(race);
    }
  } else {
    // The notice appears only when the O1 lines cannot be read. A file whose lines are all cut
    // leaves an empty time list and no notice.
    model.labels.noOddsNotice = true;
    views.NoOddsNotice(race);
  }

  if (auto lines = ReadRecordLines(model.O2File(), layout::kO2Line, BadLine::Drop)) {
    model.o2Lines = std::move(*lines);
    if (!ignoreFirst) ApplyFirstDataCut(model.o2Lines, cut, CutCompare::AsText);
    if (!model.o2Lines.empty()) {
      // The O2 indexes are not kept: the buttons follow the O1 series only.
      PickSeries(model.o2Lines, SeriesKind::O2, raceDayMmdd, slot, ini, model.seriesO2Lines);
    }
  }

  views.RaceHeader(race);
  // Computed only after both series are picked. A missing file simply leaves its series empty.
  model.threeSeries = ComputeThreeSeries(model.seriesO1Lines, model.seriesO2Lines,
                                         model.runnerCount, model.newPayoutRate);
  views.ThreeSeriesMeasuresReady(race);
  views.TimeSeriesHeaders(race);
  views.RaceHorseRows(race);

  views.Payouts(race);
  // The series time labels are written only when the slot's current O1 time is not blank.
  if (slot.current.o1Time.find_first_not_of(' ') != std::string::npos) {
    for (size_t k = 0; k < model.seriesO1Lines.size() && k < model.labels.seriesTimes.size(); ++k) {
      model.labels.seriesTimes[k] = AnnouncedHourMinute(model.seriesO1Lines[k]);
    }
    views.SeriesTimeLabels(race);
  }
  views.TimePointColumns(race);
  views.TimeSeriesTables(race);
  views.QuinellaTimeSeriesTables(race);
  // Quinella popularity lists are drawn only for more than three runners.
  if (model.runnerCount > 3) views.QuinellaPopularityLists(race);
  views.Charts(race);
  views.WinFive(race);

  // The sort flags stay 0 during the load and are set to 1 only here, at its end.
  model.sortFlags.SetAll(1);
  // lastShownRace survives day loads, so LoadDay can return to this race next time.
  catalogue.lastShownRace = index;
  views.RacePositionChanged(race);
  views.RaceLoadFinished(race);
}

}  // namespace race
