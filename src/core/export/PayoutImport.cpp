#include "export/PayoutImport.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "acquire/DataFolder.h"
#include "export/PayoutRecord.h"
#include "keiba/RecordField.h"
#include "race/RecordFile.h"
#include "race/RecordLayout.h"

namespace exporting {

namespace {

namespace layout = race::layout;
using KeibaFunc::FieldAt;
using KeibaFunc::LeadingInteger;
using Lines = std::vector<std::string>;

constexpr int kRacesPerHorseFile = 12;
constexpr int kRaceKeyPos = 12;
constexpr int kRaceKeyWidth = 16;

std::string_view Field(std::string_view record, layout::Field field) {
  return FieldAt(record, field.pos, field.width);
}

// The day's horse files by racecourse code, each read once.
class HorseFiles {
 public:
  explicit HorseFiles(const race::DayCatalogue& day)
      : folder_(day.dayRaceFile.parent_path()), raceDay_(day.RaceDay()) {}

  const Lines* For(std::string_view ra) {
    const std::string course(Field(ra, layout::kCourse));
    auto found = files_.find(course);
    if (found == files_.end()) {
      std::optional<Lines> lines;
      if (const auto file = folder_.HorseFile(raceDay_, course)) {
        lines = race::ReadRecordLines(*file, layout::kSeLine, race::BadLine::Blank);
      }
      found = files_.emplace(course, std::move(lines)).first;
    }
    return found->second ? &*found->second : nullptr;
  }

 private:
  acquire::DataFolder folder_;
  std::string raceDay_;
  std::map<std::string, std::optional<Lines>> files_;
};

// The registered runners' entries of the slot's race: the race's block of 18
// lines of the horse file. An entry the file has no line for becomes blank.
void ReadHorseEntries(const Lines& lines, race::RaceSlot& slot) {
  const int raceNumber = LeadingInteger(Field(slot.ra, layout::kRaceNumber));
  const int runners = std::min(LeadingInteger(Field(slot.ra, layout::kRunners)), race::kHorses);
  for (int i = 0; i < runners; ++i) {
    const int line = (raceNumber - 1) * race::kHorses + i;
    const bool present = raceNumber >= 1 && raceNumber <= kRacesPerHorseFile &&
                         line < static_cast<int>(lines.size());
    slot.se[static_cast<size_t>(i)] =
        present ? lines[static_cast<size_t>(line)] : std::string(layout::kSeLine, ' ');
  }
}

// Race records fill the slots in file order as the day load fills them: a
// record that names no race takes no slot.
void ReadRaces(race::DayCatalogue& day) {
  const auto races = race::ReadRecordLines(day.dayRaceFile, layout::kRaLine, race::BadLine::Drop);
  if (!races) return;
  HorseFiles horseFiles(day);
  size_t s = 0;
  for (const std::string& ra : *races) {
    if (s >= day.slots.size()) break;
    race::RaceSlot& slot = day.slots[s];
    slot.ra = ra;
    if (!slot.HasRace()) {
      slot.ra.assign(layout::kRaLine, ' ');
      continue;
    }
    if (const Lines* lines = horseFiles.For(ra)) ReadHorseEntries(*lines, slot);
    ++s;
  }
}

void ReadFinalResults(race::RaceSlot& slot) {
  for (size_t i = 0; i < slot.se.size(); ++i) {
    const std::string& se = slot.se[i];
    slot.finishPos[i] = LeadingInteger(Field(se, layout::kFinishPos));
    slot.finalPopularity[i] = LeadingInteger(Field(se, layout::kFinalPopularity));
    slot.finalWinOdds[i] = LeadingInteger(Field(se, layout::kFinalWinOdds)) / 10.0;
  }
}

// Puts every payout record into the slot of its race; true when the shown
// race took its first one. A record of no race of the day is ignored.
bool ReadPayoutRecords(race::DayCatalogue& day, int shownRace) {
  auto records = race::ReadRecordLines(day.DayFile(".jvHR"), layout::kHrLine,
                                       race::BadLine::Drop);
  if (!records) return false;
  if (records->size() > day.slots.size()) records->resize(day.slots.size());
  for (race::RaceSlot& slot : day.slots) slot.hr.assign(layout::kHrLine, ' ');
  bool reload = false;
  for (const std::string& hr : *records) {
    const std::string_view key = FieldAt(hr, kRaceKeyPos, kRaceKeyWidth);
    for (size_t s = 0; s < day.slots.size(); ++s) {
      race::RaceSlot& slot = day.slots[s];
      if (!slot.HasRace() || FieldAt(slot.ra, kRaceKeyPos, kRaceKeyWidth) != key) continue;
      slot.hr = hr;
      if (static_cast<int>(s) == shownRace && !slot.payout.taken) reload = true;
      slot.payout.taken = true;
      break;
    }
  }
  return reload;
}

}  // namespace

bool ImportPayouts(race::DayCatalogue& day, int shownRace) {
  if (day.dayRaceFile.empty()) return false;
  ReadRaces(day);
  for (race::RaceSlot& slot : day.slots) ReadFinalResults(slot);
  const bool reload = ReadPayoutRecords(day, shownRace);
  for (race::RaceSlot& slot : day.slots) ReadPayoutTables(slot.hr, slot.payout);
  return reload;
}

}  // namespace exporting
