#pragma once
// Writes a complete sample service folder: accumulated race and mining files
// (set-up data for the earliest days, then one file per day), the real-time
// odds series of every race and the day files, and service.conf. The same
// options and seed always give the same bytes.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "io/Status.h"
#include "sample/CivilDate.h"

namespace sample {

struct GeneratorOptions {
  std::filesystem::path out;  // must be missing or empty
  Date firstDay;
  int days = 1;               // Saturdays and Sundays from firstDay on
  std::optional<Date> today;  // also a race day, served in live mode
  uint64_t seed = 1;
};

constexpr int kMaxDays = 800;

struct GeneratorReport {
  int raceDays = 0;
  int races = 0;
  int files = 0;
  uint64_t bytes = 0;
};

io::Status GenerateServiceFolder(const GeneratorOptions& options,
                                 GeneratorReport* report = nullptr);

}  // namespace sample
