#pragma once
// Checks of WIN5 records against the races of their day.
#include <functional>
#include <string>
#include <vector>

#include "sample/CheckSupport.h"

namespace sample::check {

// `raceExists(key)` tells whether the race key is a known race;
// `winners(key)` gives its winners (empty when it has not been run).
void CheckWinFiveRecords(const std::vector<Record>& records,
                         const std::function<bool(const std::string&)>& raceExists,
                         const std::function<std::vector<int>(const std::string&)>& winners,
                         Problems& problems);

}  // namespace sample::check
