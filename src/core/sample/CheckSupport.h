#pragma once
// Shared pieces of the service folder check: the problem list, reading a
// record file line by line, and reading fields.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sample::check {

class Problems {
 public:
  // `where` names the file (and line); at most a few problems per file are
  // listed, then one line says how many more there were.
  void Add(const std::string& where, const std::string& what);
  std::vector<std::string> Lines() const;

 private:
  std::vector<std::string> lines_;
  std::map<std::string, int> perFile_;
};

// A record with where it came from.
struct Record {
  std::string bytes;  // the whole record, CR LF included
  std::string where;  // "file:line"
};

struct RecordFile {
  std::string relative;
  std::vector<Record> records;
};

// Reads a record file and checks each line: CR LF ending, known type, the
// type's length, valid CP932. Only records of the right length are returned,
// so the field checks never read fields out of place.
RecordFile ReadRecordFile(const std::filesystem::path& root, const std::filesystem::path& file,
                          Problems& problems);

std::string_view Field(std::string_view record, int position, int width);
// The field as a number when it is all digits, otherwise -1.
long long Digits(std::string_view record, int position, int width);
bool IsBlank(std::string_view field);
bool IsRun(std::string_view field, char c);
std::string Type(std::string_view record);
char Kind(std::string_view record);
std::string RaceKey(std::string_view record);  // positions 12-27
// yyyymmdd at `position` is a calendar date.
bool IsDateField(std::string_view record, int position);
// hhmm at `position` is a time of day.
bool IsTimeField(std::string_view record, int position);

}  // namespace sample::check
