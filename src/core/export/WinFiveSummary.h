#pragma once
// The WIN5 text summary of the developer menu: a few lines with the
// carry-over, the sales, each leg's valid tickets and winner and the WIN5
// payout, saved as HPupload/WIN5yyyymmdd.txt beside the program (CP932,
// CR LF) and handed back for the clipboard.
#include <filesystem>
#include <string>
#include <vector>

#include "io/Status.h"

namespace race {
class DayCatalogue;
}

namespace exporting {

struct WinFiveDisplay;

// The summary lines (UTF-8) from what the WIN5 tab shows.
std::vector<std::string> WinFiveSummaryLines(const WinFiveDisplay& display);

struct WinFiveSummary {
  io::Status status;           // why the file could not be written
  std::filesystem::path file;  // the file written, for the desktop's "open"
  std::string clipboardText;   // the lines, each ended by CR LF
};

// Writes the summary file under `appDirectory`, creating HPupload when
// missing and replacing an older file. The date in the file name is the race
// day of the catalogue's first race; without one nothing is written.
WinFiveSummary WriteWinFiveSummary(const std::filesystem::path& appDirectory,
                                   const race::DayCatalogue& catalogue,
                                   const WinFiveDisplay& display);

}  // namespace exporting
