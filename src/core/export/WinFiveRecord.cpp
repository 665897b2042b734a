#include "export/WinFiveRecord.h"

#include "keiba/RecordField.h"
#include "race/DayCatalogue.h"
#include "race/RecordLayout.h"

namespace exporting::winfive {

namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// True when leg i of the record names the race of the RA line. A leg whose
// fields are blank (no record, or a leg not yet announced) names nothing, or
// it would match every empty slot.
bool LegNamesRace(std::string_view wf, int leg, std::string_view ra) {
  const std::string_view course = FieldOf(wf, LegCourse(leg));
  const std::string_view number = FieldOf(wf, LegRaceNumber(leg));
  if (course.size() != 2 || number.size() != 2 || IsBlank(course) || IsBlank(number)) {
    return false;
  }
  namespace layout = race::layout;
  return course == KeibaFunc::FieldAt(ra, layout::kCourse.pos, layout::kCourse.width) &&
         number == KeibaFunc::FieldAt(ra, layout::kRaceNumber.pos, layout::kRaceNumber.width);
}

}  // namespace

std::string_view FieldOf(std::string_view record, Field field) {
  return KeibaFunc::FieldAt(record, field.pos, field.width);
}

int LegOfRace(std::string_view wf, std::string_view ra) {
  int found = 0;
  // A record naming one race twice leaves it the later leg.
  for (int leg = 1; leg <= kLegs; ++leg) {
    if (LegNamesRace(wf, leg, ra)) found = leg;
  }
  return found;
}

void MarkLegs(race::DayCatalogue& catalogue) {
  for (race::RaceSlot& slot : catalogue.slots) {
    slot.winFiveLeg = slot.HasRace() ? LegOfRace(catalogue.winFiveRecord, slot.ra) : 0;
  }
}

int SlotOfLeg(const race::DayCatalogue& catalogue, int leg) {
  for (int s = 0; s < race::kSlotCount; ++s) {
    const race::RaceSlot& slot = catalogue.slots[static_cast<size_t>(s)];
    if (slot.HasRace() && LegNamesRace(catalogue.winFiveRecord, leg, slot.ra)) return s;
  }
  return -1;
}

}  // namespace exporting::winfive
