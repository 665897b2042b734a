#pragma once
// The arguments of the palisandro tool:
//   palisandro [--app-dir DIR] [--service DIR | --jvlink KIND] [--yes] fetch <what> [options]
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Clock.h"

namespace palisandro {

enum class Action {
  Setup,      // accumulated set-up data
  Normal,     // accumulated normal data
  Odds,       // odds of one race
  BulkDay,    // odds of every race of a day
  BulkMonth,  // ... of every stored day of a month
  BulkYear,   // ... of a year
  Results,
  Mining,
  Win5,
};

struct Options {
  std::optional<std::filesystem::path> appDir;
  std::optional<std::filesystem::path> serviceDir;
  std::optional<std::string> jvlinkChoice;  // --jvlink: com[:PROGID] or wine[:PROGID]
  bool yes = false;
  Action action = Action::Normal;
  std::optional<app::DateTime> from;  // set-up and normal: the start point
  std::string raceDay;                // "yyyymmdd" of --day, --month or --year
  std::optional<int> race;            // race-list index of the day
};

struct ParsedCommandLine {
  std::optional<Options> options;  // nothing: see error, or help was asked for
  bool help = false;
  std::string error;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

extern const char kUsage[];

}  // namespace palisandro
