#pragma once
// What the automatic acquisition needs of the loaded race day, taken from the
// day catalogue of the main window.
#include "acquire/Scheduler.h"

namespace race {
class DayCatalogue;
}

namespace acquire {

// The date selector's text, the race list's slots with their fetch stamps for
// a lead of `leadMinutes`, the first post time, and whether some RA or SE
// record is still the entry list published before the draw.
ScheduleDay LoadedDaySchedule(const race::DayCatalogue& catalogue, int leadMinutes);

}  // namespace acquire
