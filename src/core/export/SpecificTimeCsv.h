#pragma once
// The specific-time odds export: for the loaded race day, four CSV files (win,
// place, bracket quinella, quinella) with one row per race holding its odds or
// popularity ranks at one chosen moment. Every run rebuilds all four files
// from the stored snapshots; nothing is kept between runs.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "export/SpecificTimeCsvRows.h"
#include "io/Status.h"

namespace acquire {
class DataFolder;
}
namespace race {
class DayCatalogue;
}

namespace exporting {

// "TAN20110529OZ.CSV": bet code, race day "yyyymmdd", "OZ" or "NIN".
std::string CsvFileName(CsvTable table, std::string_view raceDay, CsvContent content);

// The four CSV files and their lines (header first, CP932 is applied when written).
struct CsvFile {
  CsvTable table;
  std::filesystem::path path;
  std::vector<std::string> lines;  // UTF-8, without line ends
};

// Builds the files of the catalogue's races, in race-list order, in csvFolder.
// The race day of the names is the first race's; without a valid one, the
// selected day's. Empty when neither names a real day.
std::vector<CsvFile> BuildSpecificTimeCsv(const race::DayCatalogue& catalogue,
                                          const acquire::DataFolder& data,
                                          const std::filesystem::path& csvFolder,
                                          const CsvExportOptions& options);

struct CsvExportResult {
  std::vector<std::filesystem::path> written;  // in table order
  std::vector<io::Status> failures;            // each names its file and the reason
  bool ok() const { return failures.empty(); }
};

// Builds and writes the four files (CP932, CR LF after every line, each
// replaced atomically). A file that cannot be written, for example one a
// spreadsheet holds open, is reported and the others are still written.
// afterWrite runs for each written file right after it is written.
CsvExportResult ExportSpecificTimeCsv(
    const race::DayCatalogue& catalogue, const acquire::DataFolder& data,
    const std::filesystem::path& csvFolder, const CsvExportOptions& options,
    const std::function<void(const std::filesystem::path&)>& afterWrite = {});

// The message for an export that failed somewhere: what to do, then one line
// per failure.
std::string CsvExportFailureText(const CsvExportResult& result);

}  // namespace exporting
