/*
 * Finds the O1 and O2 snapshot lines of the loaded race that match the selected time list item,
 * stores them with their computed measures in the race's slot, and refreshes the views.
 * ShowTimePoint drives the whole path: it builds the MMDDhhmm key from the item, finds the lines
 * by announcement time, computes the measures, fills model.labels and then calls the views in a
 * fixed order. The helpers in the unnamed namespace only read fields or format labels.
 */
#include "race/TimePointView.h"

#include <algorithm>

#include "app/SettingsKeys.h"
#include "app/UserFeedback.h"
#include "io/FileIo.h"
#include "keiba/DecimalText.h"
#include "keiba/RecordField.h"
#include "race/CurrentMeasures.h"
#include "race/DayCatalogue.h"
#include "race/RaceModel.h"
#include "race/RaceViews.h"
#include "race/RecordFile.h"

namespace race {

namespace {

using KeibaFunc::FieldAt;

// Also true for an empty view, because find_first_not_of then finds nothing.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// Reads a snapshot file; nothing when it does not exist or cannot be read.
bool ReadSnapshots(const std::filesystem::path& path, std::string& bytes) {
  // An empty path counts as missing and no read is tried; a failed read is treated the same way.
  return !path.empty() && io::ReadFile(path, bytes).ok();
}

// Index of the first line announced at `key`, or the number of lines.
size_t FindAnnounced(const std::vector<std::string_view>& lines, std::string_view key) {
  // Linear scan, so the first line wins when several lines share an announcement time.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (FieldAt(lines[i], layout::kAnnounced.pos, layout::kAnnounced.width) == key) return i;
  }
  return lines.size();
}

std::string Hhmm(std::string_view record) {
  const std::string_view time =
      FieldAt(record, layout::kAnnouncedHhmm.pos, layout::kAnnouncedHhmm.width);
  // A blank time field gives an empty string, and SetTimeLabels then leaves the matching captions
  // untouched.
  return IsBlank(time) ? std::string() : std::string(time);
}

void SetTimeLabels(RaceLabels& labels, const CurrentTimePoint& point) {
  if (!point.o1Time.empty()) {
    // o1Time is "hhmm": "0935" gives currentTime "09:35" and a caption with the hour and minute
    // characters.
    const std::string hh = point.o1Time.substr(0, 2), mm = point.o1Time.substr(2, 2);
    labels.currentTime = hh + ":" + mm;
    labels.o1Caption = hh + "時" + mm + "分";
  }
  if (!point.o2Time.empty()) {
    labels.o2Caption = point.o2Time.substr(0, 2) + "時" + point.o2Time.substr(2, 2) + "分";
  }
}

// Slots 0..2 take the three O1 totals and slot 3 takes the quinella total from the O2 line.
void SetVoteTotals(RaceLabels& labels, const CurrentTimePoint& point) {
  const layout::Field fields[] = {layout::kWinTotal, layout::kPlaceTotal, layout::kBracketTotal};
  for (size_t i = 0; i < 3; ++i) {
    labels.voteTotals[i] = VoteTotalText(FieldAt(point.currentO1, fields[i].pos, fields[i].width));
  }
  labels.voteTotals[3] = VoteTotalText(
      FieldAt(point.currentO2, layout::kQuinellaTotal.pos, layout::kQuinellaTotal.width));
}

}  // namespace

const char kNoWinOddsText[] = "該当レースの単複枠オッズが見つかりません。";
const char kNoQuinellaOddsText[] = "該当レースの馬連オッズが見つかりません。";

std::string TimeKeyOfItem(std::string_view item) {
  // Positions 1, 4, 7 and 10 take the two-digit parts of "MM/DD hh:mm" and skip its separators, so
  // FieldAt counts from one here.
  return std::string(FieldAt(item, 1, 2)) + std::string(FieldAt(item, 4, 2)) +
         std::string(FieldAt(item, 7, 2)) + std::string(FieldAt(item, 10, 2));
}

std::string VoteTotalText(std::string_view field) {
  if (IsBlank(field)) return {};
  // The leading integer of the field is grouped by thousands and right-aligned to 11 characters.
  return KeibaFunc::GroupedText(KeibaFunc::LeadingIntegerWide(field), 11);
}

void ShowTimePoint(DayCatalogue& catalogue, RaceModel& model, const LoadContext& context) {
  // Nothing changes when no race is loaded, the race index lies beyond the slots, or selectedTime
  // falls outside timeList.
  if (!model.HasRace() || model.raceIndex >= kSlotCount || model.selectedTime < 0 ||
      model.selectedTime >= static_cast<int>(model.timeList.size())) {
    return;
  }
  RaceViews& views = context.views;
  const RaceContext race{catalogue, model};
  RaceSlot& slot = catalogue.slots[static_cast<size_t>(model.raceIndex)];
  CurrentTimePoint& point = slot.current;
  const int n = model.runnerCount;

  const std::string& item = model.timeList[static_cast<size_t>(model.selectedTime)];
  const std::string key = TimeKeyOfItem(item);
  model.labels.selectedTime = item;
  // The start notice and the reset of the current point come before any file is read, so a missing
  // file still leaves the point cleared.
  views.TimePointStarted(race);
  point.ResetForRefresh();

  std::string o1Bytes;
  // Without the O1 file nothing more is shown: the user hears a beep and gets the win, place and
  // bracket message.
  if (!ReadSnapshots(model.O1File(), o1Bytes)) {
    context.feedback.Beep();
    context.feedback.Inform(kNoWinOddsText);
    return;
  }
  const std::vector<std::string_view> o1 = RecordLineViews(o1Bytes, layout::kO1Line);
  const size_t i = FindAnnounced(o1, key);
  // If no line has the key, currentO1 keeps its value from the reset.
  if (i < o1.size()) point.currentO1.assign(o1[i]);

  std::string o2Bytes;
  if (ReadSnapshots(model.O2File(), o2Bytes)) {
    const std::vector<std::string_view> o2 = RecordLineViews(o2Bytes, layout::kO2Line);
    // FindAnnounced returns o2.size() when nothing matches, and the fallback below then pairs by
    // position: O1 index 5 with 4 O2 lines gives j = min(3, 5) = 3.
    size_t j = FindAnnounced(o2, key);
    // Announcement times that differ between the two files: pair the
    // snapshots by position instead.
    if (j == o2.size() && !o2.empty()) j = std::min(o2.size() - 1, i);
    if (j < o2.size()) point.currentO2.assign(o2[j]);
  } else if (n > 8) {
    // Reached only when the O2 file cannot be read and there are more than 8 runners; with 8 or
    // fewer the view goes on without an O2 line.
    context.feedback.Beep();
    context.feedback.Inform(kNoQuinellaOddsText);
    return;
  }

  // The measures are computed first, and the times and labels are then taken from the stored
  // lines.
  ComputeCurrentMeasures(point, n, model.newPayoutRate);
  point.o1Time = Hhmm(point.currentO1);
  point.o2Time = Hhmm(point.currentO2);

  model.labels.stdDev.clear();
  // A stored setting of 0 selects the sample standard deviation; any other value selects the
  // population one.
  const bool sample = app::settings::Read(context.settings, app::settings::kStdDevKind) == 0;
  model.labels.stdDev =
      WinShareStdDevText(point, n, sample ? StdDevKind::Sample : StdDevKind::Population);
  views.StdDevChanged(race);

  SetTimeLabels(model.labels, point);
  views.TimePointLabels(race);
  views.BrowsingValues(race);
  SetVoteTotals(model.labels, point);
  views.VoteTotals(race);
  views.CurrentPopularityLists(race);
  views.BetTypeComparisonHeaders(race);
  // The table refreshes run between TimePointTablesCleared and TimePointTablesShown, and the
  // remaining views come after.
  views.TimePointTablesCleared(race);
  views.TimePointHorseRows(race);
  views.GapTables(race);
  views.TimePointTablesShown(race);
  views.BracketQuinellaTable(race);
  views.TimeDifferenceTables(race);
  views.ShowAnalysisPages(true);
}

}  // namespace race
