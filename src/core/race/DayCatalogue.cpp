/*
 * LoadDay first clears the catalogue and the views. It then reads the day's RA lines into slots,
 * fills each slot's entries from its racecourse's horse file, and imports payouts and mining. It
 * computes each slot's derived values and keeps the first .jvWF line as winFiveRecord. The views
 * hear of each stage in turn. It returns the race to show, or -1 when the day has none.
 */
#include "race/DayCatalogue.h"

#include <algorithm>

#include "acquire/DataFolder.h"
#include "acquire/Scheduler.h"
#include "acquire/StoredRaceDays.h"
#include "app/Clock.h"
#include "app/UserFeedback.h"
#include "export/MiningImport.h"
#include "export/PayoutImport.h"
#include "keiba/CodeTables.h"
#include "keiba/NumberFormat.h"
#include "keiba/RecordField.h"
#include "race/OddsField.h"
#include "race/RaceViews.h"
#include "race/RecordFile.h"

namespace race {

namespace {

using KeibaFunc::FieldAt;
using KeibaFunc::LeadingInteger;
using KeibaFunc::TextFieldAt;

// Horse files hold blocks for race numbers 1 through 12 only; any other race number finds no
// lines.
constexpr int kHorseFileRaces = 12;

std::string_view Field(std::string_view record, layout::Field f) {
  return FieldAt(record, f.pos, f.width);
}

int Runners(std::string_view ra) {
  // The runner count is clamped to 0..kHorses so it can index se and the per-horse arrays.
  return std::clamp(LeadingInteger(Field(ra, layout::kRunners)), 0, kHorses);
}

// Fills se[] of a slot from the racecourse's horse file: the race's block of
// 18 lines, one per horse number. A slot past the end of a short file reads
// as blank, like a slot whose draw is not known yet.
void ReadEntries(RaceSlot& slot, const std::vector<std::string>& horseLines) {
  const int race = LeadingInteger(Field(slot.ra, layout::kRaceNumber));
  const int runners = Runners(slot.ra);
  for (int i = 0; i < runners; ++i) {
    // Race 3, runner index 4 reads line (3 - 1) * 18 + 4 = 40 of the horse file.
    const long index = (race - 1) * static_cast<long>(kHorses) + i;
    const bool present =
        race >= 1 && race <= kHorseFileRaces && index < static_cast<long>(horseLines.size());
    if (present) slot.se[static_cast<size_t>(i)] = horseLines[static_cast<size_t>(index)];
    // This also checks lines not replaced from the file, so a runner missing from a short file
    // marks the draw as pending.
    if (LeadingInteger(Field(slot.se[static_cast<size_t>(i)], layout::kHorseNumber)) < 1) {
      slot.drawPending = true;
    }
  }
}

void FillDerived(RaceSlot& slot, int leadMinutes) {
  slot.autoFetchTime = acquire::AutoFetchTime(Field(slot.ra, layout::kPostTime), leadMinutes);
  slot.autoFetchStamp = acquire::AutoFetchStamp(Field(slot.ra, layout::kPostTime), leadMinutes);
  for (size_t i = 0; i < kHorses; ++i) {
    const std::string& se = slot.se[i];
    slot.finishPos[i] = LeadingInteger(Field(se, layout::kFinishPos));
    slot.finalPopularity[i] = LeadingInteger(Field(se, layout::kFinalPopularity));
    // The field holds tenths: 123 becomes 12.3.
    slot.finalWinOdds[i] = LeadingInteger(Field(se, layout::kFinalWinOdds)) / 10.0;
  }
  // A slot with no race gets an empty title.
  slot.title = slot.HasRace() ? RaceTitle(slot.ra) : std::string();
  slot.runnerCount = Runners(slot.ra);
}

}  // namespace

const char kDayNotReadyText[] = "データ作成が未完了のようです。";

DayCatalogue::DayCatalogue() { winFiveRecord.assign(layout::kWfLine, ' '); }

std::string DayCatalogue::RaceDay() const { return acquire::RaceDayOfLabel(dayLabel); }

std::filesystem::path DayCatalogue::DayFile(const char* extension) const {
  // Gives an empty path when the day has no race file. Otherwise it gives the race file's path
  // with its extension swapped, so x.jvRA becomes x.jvWF.
  if (dayRaceFile.empty()) return {};
  std::filesystem::path path = dayRaceFile;
  path.replace_extension(extension);
  return path;
}

void DayCatalogue::ResetDerivedValues() {
  for (auto& slot : slots) slot.ResetDerivedValues();
}

int DayCatalogue::LoadDay(const std::string& label, const LoadContext& context) {
  RaceViews& views = context.views;
  dayLabel = label;
  const std::string raceDay = RaceDay();
  newPayoutRate = IsNewPayoutRateDay(raceDay);
  views.TimePointButtonsReset();

  const auto raceFile = context.folder.DayFile(raceDay, ".jvRA");
  dayRaceFile = raceFile ? *raceFile : std::filesystem::path();

  // Everything is cleared and the empty list shown before reading, so a day whose race file is
  // missing ends with an empty catalogue in the views.
  winFiveRecord.assign(layout::kWfLine, ' ');
  for (auto& slot : slots) {
    slot.BlankRecords();
    slot.mining.ResetRanks();
  }
  views.StopResultsTimer();
  ResetDerivedValues();
  raceList.clear();
  loadedCount = 0;
  coursesSeen.clear();
  coursesWithEntries.clear();
  views.RaceListChanged(raceList);

  const auto raceLines = ReadRecordLines(dayRaceFile, layout::kRaLine, BadLine::Drop);
  // A missing or unreadable race file returns -1, with the views already cleared.
  if (!raceLines) return -1;

  views.ShowAnalysisPages(false);
  // Only lines holding a race take a slot, so list index and slot index
  // always coincide.
  for (const std::string& line : *raceLines) {
    // Race lines beyond kSlotCount are ignored.
    if (loadedCount >= kSlotCount) break;
    RaceSlot& slot = slots[static_cast<size_t>(loadedCount)];
    slot.ra = line;
    // A line without a race is blanked, and the next line reuses the same slot because loadedCount
    // does not advance.
    if (!slot.HasRace()) {
      slot.ra.assign(layout::kRaLine, ' ');
      continue;
    }
    raceList.push_back(RaceListText(slot.ra));
    const std::string course(Field(slot.ra, layout::kCourse));
    coursesSeen.insert(course);
    const auto horseFile = context.folder.HorseFile(raceDay, course);
    const auto horseLines =
        horseFile ? ReadRecordLines(*horseFile, layout::kSeLine, BadLine::Blank) : std::nullopt;
    if (horseLines) {
      ReadEntries(slot, *horseLines);
      coursesWithEntries.insert(course);
    }
    ++loadedCount;
  }

  // When no racecourse had a horse file, the slots stay filled but the list is emptied. The
  // function then returns -1.
  if (coursesWithEntries.empty()) {
    context.feedback.Beep();
    context.feedback.Inform(kDayNotReadyText);
    raceList.clear();
  }
  views.RaceListChanged(raceList);

  // The payout import matches each payout record to the slot of its race.
  exporting::ImportPayouts(*this, exporting::kNoShownRace);
  views.DayResultsLoaded(*this);
  exporting::ImportMining(*this);
  views.DayMiningLoaded(*this);

  const int lead = acquire::AutoFetchLeadMinutes(context.settings);
  // This runs over every slot, including those past loadedCount, which hold blank records after
  // the reset above.
  for (auto& slot : slots) FillDerived(slot, lead);

  if (const auto wf = ReadRecordLines(DayFile(".jvWF"), layout::kWfLine, BadLine::Drop);
      wf && !wf->empty()) {
    winFiveRecord = wf->front();
  }
  views.DayWinFiveLoaded(*this);

  const int races = static_cast<int>(raceList.size());
  // The range runs from the last race index down to 0; a day with no races gives -1.
  views.UpDownRange(races - 1, 0);
  if (label == acquire::TodayText(context.clock.Now())) {
    // Results refresh on a timer only on today's day; the setting in minutes becomes milliseconds
    // (×60000).
    views.StartResultsTimer(acquire::ResultsIntervalMinutes(context.settings) * 60000);
  }
  if (races == 0) return -1;
  // The last shown race is kept if it still exists; lastShownRace 11 on an 8-race day gives 7.
  return std::min(lastShownRace, races - 1);
}

std::string RaceListText(const std::string& ra) {
  // Gives the course name (passed 2), the right-aligned race number and "R".
  return KeibaFunc::CourseName(Field(ra, layout::kCourse), 2) +
         KeibaFunc::RightAlignNumber(Field(ra, layout::kRaceNumber)) + "R";
}

std::string RaceTitle(const std::string& ra) {
  auto text = [&ra](layout::Field f) { return TextFieldAt(ra, f.pos, f.width); };
  // Month and day are read at fixed positions 16 and 18, two characters each.
  return text(layout::kYear) + "年" + TextFieldAt(ra, 16, 2) + "月" + TextFieldAt(ra, 18, 2) +
         "日" + KeibaFunc::CourseName(Field(ra, layout::kCourse), 2) + text(layout::kMeeting) +
         "回" + text(layout::kDayNumber) + "日" + text(layout::kRaceNumber) + "R";
}

}  // namespace race
