#pragma once
// The list of stored race days offered by the date selectors.
#include <string>
#include <vector>

#include "app/Clock.h"

namespace acquire {
class DataFolder;
}

namespace race {

struct DateList {
  std::vector<std::string> items;  // "yyyy年mm月dd日", newest first
  int bulkSelection = -1;          // default selection of the bulk odds window; -1 none
};

// The day labels of the ".jvRA" files of the data folder, newest first, and
// the bulk window's default selection for `today`.
DateList BuildDateList(const acquire::DataFolder& folder, const app::DateTime& today);

// The first item (newest first) that is not later than today, -1 when every
// item is later.
int DefaultBulkSelection(const std::vector<std::string>& items, const app::DateTime& today);

}  // namespace race
