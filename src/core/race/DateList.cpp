/*
 * Lists the stored race days of the data folder. FirstDayNotAfter picks the first day not later
 * than today, given in compact date form, as the bulk window's default.
 */
#include "race/DateList.h"

#include "acquire/DataFolder.h"
#include "acquire/StoredRaceDays.h"

namespace race {

DateList BuildDateList(const acquire::DataFolder& folder, const app::DateTime& today) {
  DateList list;
  list.items = acquire::StoredRaceDays(folder);
  list.bulkSelection = DefaultBulkSelection(list.items, today);
  return list;
}

int DefaultBulkSelection(const std::vector<std::string>& items, const app::DateTime& today) {
  return acquire::FirstDayNotAfter(items, app::FormatCompactDate(today));
}

}  // namespace race
