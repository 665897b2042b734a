/*
 * Builds and writes the loaded day's specific-time odds CSV files, one per table: win, place,
 * bracket and quinella. Each file has a header line, then one row per race from the odds snapshot
 * chosen for the target moment. BuildSpecificTimeCsv assembles the files in memory from the slots'
 * race records and each race's .jvO1 and .jvO2 files. ExportSpecificTimeCsv writes them as CP932
 * with CRLF line ends and collects the written paths and the failures. CsvExportFailureText joins
 * those failures into one message.
 */
#include "export/SpecificTimeCsv.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include "acquire/DataFolder.h"
#include "io/FileIo.h"
#include "keiba/Cp932.h"
#include "keiba/RecordField.h"
#include "race/DayCatalogue.h"
#include "race/RecordFile.h"
#include "race/RecordLayout.h"

namespace exporting {

namespace {

namespace fs = std::filesystem;

const char* BetCode(CsvTable table) {
  switch (table) {
    // Quinella breaks out to the return after the switch, so it and any value outside the enum get
    // "UMA".
    case CsvTable::Win: return "TAN";
    case CsvTable::Place: return "FUK";
    case CsvTable::Bracket: return "WAK";
    case CsvTable::Quinella: break;
  }
  return "UMA";
}

// The day the file names carry; only a checked day may name a file.
std::string FileDay(const race::DayCatalogue& catalogue) {
  // The eight characters from position 12 of the first slot's race record are tried first; the
  // catalogue's selected day is the fallback.
  const std::string first(KeibaFunc::FieldAt(catalogue.slots[0].ra, 12, 8));
  if (acquire::IsValidRaceDay(first)) return first;
  const std::string selected = catalogue.RaceDay();
  // An empty day makes BuildSpecificTimeCsv return no files.
  return acquire::IsValidRaceDay(selected) ? selected : std::string();
}

// The snapshot lines of one of the race's odds files; nothing when the race
// has no such file (or its key names none).
std::vector<std::string> Snapshots(const acquire::DataFolder& data, std::string_view ra,
                                   std::string_view extension, int lineLength) {
  // The 16 characters from position 12 of the race record are the key that names the race's odds
  // file.
  const auto path = data.OddsFile(KeibaFunc::FieldAt(ra, 12, 16), extension);
  if (!path) return {};
  auto lines = race::ReadRecordLines(*path, lineLength, race::BadLine::Drop);
  // An unreadable file counts as a missing one and gives no snapshots.
  return lines ? std::move(*lines) : std::vector<std::string>();
}

void AppendRow(CsvFile& file, const std::vector<std::string>& raceColumns,
               std::string_view snapshot, CsvContent content) {
  // Each row is the race's own columns followed by the snapshot's columns for the file's table.
  std::vector<std::string> fields = raceColumns;
  std::vector<std::string> rest = SnapshotColumns(snapshot, file.table, content);
  fields.insert(fields.end(), std::make_move_iterator(rest.begin()),
                std::make_move_iterator(rest.end()));
  file.lines.push_back(CsvLine(fields));
}

}  // namespace

std::string CsvFileName(CsvTable table, std::string_view raceDay, CsvContent content) {
  return std::string(BetCode(table)) + std::string(raceDay) +
         (content == CsvContent::Odds ? "OZ" : "NIN") + ".CSV";
}

std::vector<CsvFile> BuildSpecificTimeCsv(const race::DayCatalogue& catalogue,
                                          const acquire::DataFolder& data,
                                          const fs::path& csvFolder,
                                          const CsvExportOptions& options) {
  const std::string day = FileDay(catalogue);
  if (day.empty()) return {};
  std::vector<CsvFile> files;
  for (CsvTable table : kCsvTables) {
    CsvFile file{table, csvFolder / CsvFileName(table, day, options.content), {}};
    file.lines.push_back(CsvLine(HeaderColumns(table, options.content)));
    files.push_back(std::move(file));
  }
  // These indexes take files in the order of kCsvTables, so that order must stay win, place,
  // bracket, quinella.
  CsvFile& win = files[0];
  CsvFile& place = files[1];
  CsvFile& bracket = files[2];
  CsvFile& quinella = files[3];

  // Only races that are both in the race list and held by a slot are exported.
  const size_t races = std::min(catalogue.raceList.size(), catalogue.slots.size());
  for (size_t i = 0; i < races; ++i) {
    const std::string& ra = catalogue.slots[i].ra;
    const std::string target = TargetMoment(ra, options);
    const std::vector<std::string> raceColumns = RaceColumns(ra);

    const std::vector<std::string> o1 = Snapshots(data, ra, ".jvO1", race::layout::kO1Line);
    // A negative choice means no snapshot fits the target, and the race adds no row to these
    // files.
    if (const int chosen = ChooseSnapshot(o1, target); chosen >= 0) {
      const std::string& snapshot = o1[static_cast<size_t>(chosen)];
      // One O1 snapshot feeds three files; each gets a row only when its table was on sale in that
      // snapshot.
      for (CsvFile* file : {&win, &place, &bracket}) {
        if (TableOnSale(snapshot, file->table)) {
          AppendRow(*file, raceColumns, snapshot, options.content);
        }
      }
    }
    // Quinella odds come from the separate O2 file, with their own snapshot choice.
    const std::vector<std::string> o2 = Snapshots(data, ra, ".jvO2", race::layout::kO2Line);
    if (const int chosen = ChooseSnapshot(o2, target); chosen >= 0) {
      const std::string& snapshot = o2[static_cast<size_t>(chosen)];
      if (TableOnSale(snapshot, CsvTable::Quinella)) {
        AppendRow(quinella, raceColumns, snapshot, options.content);
      }
    }
  }
  return files;
}

CsvExportResult ExportSpecificTimeCsv(
    const race::DayCatalogue& catalogue, const acquire::DataFolder& data,
    const fs::path& csvFolder, const CsvExportOptions& options,
    const std::function<void(const fs::path&)>& afterWrite) {
  CsvExportResult result;
  const std::vector<CsvFile> files = BuildSpecificTimeCsv(catalogue, data, csvFolder, options);
  // No files comes only from finding no valid day, which is reported as a single failure.
  if (files.empty()) {
    result.failures.push_back(
        io::Status::InvalidArgument("出力する開催日のレースが読み込まれていません。"));
    return result;
  }
  // The folder is made at start-up; making it again here only helps when it
  // was removed since. A failure shows in each file's own message.
  std::error_code ignored;
  fs::create_directories(csvFolder, ignored);
  for (const CsvFile& file : files) {
    // Lines are joined with CRLF and converted from UTF-8 to CP932 before writing.
    const std::string bytes = cp932::FromUtf8(io::JoinLinesCrLf(file.lines));
    // Each file is written atomically; a failure is recorded and the remaining files are still
    // written.
    io::Status status = io::WriteFileAtomic(file.path, bytes);
    if (!status.ok()) {
      result.failures.push_back(std::move(status));
      continue;
    }
    result.written.push_back(file.path);
    // The callback runs only for files written successfully, right after each one.
    if (afterWrite) afterWrite(file.path);
  }
  return result;
}

std::string CsvExportFailureText(const CsvExportResult& result) {
  std::string text =
      "CSVファイルを出力できませんでした。表計算ソフトなどで開いている場合は閉じてから、"
      "もう一度出力してください。";
  // Each failure's own message follows the general advice, on a line of its own.
  for (const io::Status& failure : result.failures) text += "\n" + failure.message();
  return text;
}

}  // namespace exporting
