#pragma once
// The lines of the specific-time odds CSV files: the moment each race is
// looked at, the snapshot nearest to it, and the quoted fields of the header
// and of one race's row per bet type. Texts are UTF-8 until the file is written.
#include <string>
#include <string_view>
#include <vector>

namespace exporting {

// Which moment of each race is exported (the first radio group's index).
enum class CsvMoment {
  RaceDayTime = 0,    // 当日特定時刻: a clock time on race day
  DayBeforeTime = 1,  // 前日特定時刻: the same clock time on the day before
  BeforePost = 2,     // 発走前時刻: a number of minutes before the post time
};

// What the value columns hold (the second radio group's index).
enum class CsvContent { Odds = 0, Popularity = 1 };

enum class CsvTable { Win, Place, Bracket, Quinella };
inline constexpr CsvTable kCsvTables[] = {CsvTable::Win, CsvTable::Place, CsvTable::Bracket,
                                          CsvTable::Quinella};

struct CsvExportOptions {
  CsvMoment moment = CsvMoment::RaceDayTime;
  int hour = 9;                // the two clock-time moments
  int minute = 30;
  int minutesBeforePost = 10;  // BeforePost
  CsvContent content = CsvContent::Odds;
};

// "MMDDhhmm" of the race record's moment. Before the post time a blank post
// time leaves the time part empty (read as 00:00). Empty when the day before
// a race's date cannot be computed.
std::string TargetMoment(std::string_view ra, const CsvExportOptions& options);

// Index of the snapshot line announced on the target's day nearest to its
// time, the earlier line winning a tie; lines 1000 minutes or more away and
// lines of other days are never chosen. -1 when none is chosen.
int ChooseSnapshot(const std::vector<std::string>& lines, std::string_view target);

// True when the snapshot says the table's pool is on sale ("7").
bool TableOnSale(std::string_view snapshot, CsvTable table);

// The 15 race columns of a race record: year to distance.
std::vector<std::string> RaceColumns(std::string_view ra);

// The columns after the race ones: announcement date and time, total votes,
// then one value per entry (two per horse for place odds).
std::vector<std::string> SnapshotColumns(std::string_view snapshot, CsvTable table,
                                         CsvContent content);

// The titles of all columns of a table's file.
std::vector<std::string> HeaderColumns(CsvTable table, CsvContent content);

// Every field in double quotes, separated by commas. A quote inside a field
// is doubled and a line break becomes a blank, so damaged record text can
// neither end a field early nor split a row.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace exporting
