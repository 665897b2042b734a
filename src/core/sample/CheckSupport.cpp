/*
 * Collects problems with a per-file cap, turns a record file into checked records, and reads
 * fixed-position fields from them. ReadRecordFile splits the text into lines, repairs line ends so
 * every record ends in CR LF, and keeps only lines whose type and length fit. The field helpers
 * use 1-based positions and return -1 or an empty view instead of failing, so callers test a
 * result rather than guarding each read.
 */
#include "sample/CheckSupport.h"

#include "io/FileIo.h"
#include "keiba/Cp932.h"
#include "keiba/RecordTypes.h"
#include "sample/CivilDate.h"

namespace sample::check {

namespace {

constexpr int kListedPerFile = 20;

// The file part of "file:line"; a where with no colon is all file.
std::string FileOf(const std::string& where) { return where.substr(0, where.find(':')); }

}  // namespace

void Problems::Add(const std::string& where, const std::string& what) {
  // Every problem is counted, but only the first 20 of a file are kept as lines; Lines then adds
  // one summary line, e.g. 25 problems give 20 lines and "5 more problems".
  const int count = ++perFile_[FileOf(where)];
  if (count <= kListedPerFile) lines_.push_back(where + ": " + what);
}

std::vector<std::string> Problems::Lines() const {
  std::vector<std::string> lines = lines_;
  for (const auto& [file, count] : perFile_) {
    if (count > kListedPerFile) {
      lines.push_back(file + ": " + std::to_string(count - kListedPerFile) + " more problems");
    }
  }
  return lines;
}

RecordFile ReadRecordFile(const std::filesystem::path& root, const std::filesystem::path& file,
                          Problems& problems) {
  RecordFile result;
  result.relative = std::filesystem::relative(file, root).generic_string();
  std::string text;
  const io::Status status = io::ReadFile(file, text);
  if (!status.ok()) {
    problems.Add(result.relative, "cannot be read: " + status.message());
    return result;
  }
  size_t start = 0;
  int line = 0;
  // Line numbers count from 1 and include rejected lines, so a where matches the line in the file.
  while (start < text.size()) {
    ++line;
    const std::string where = result.relative + ":" + std::to_string(line);
    size_t end = text.find('\n', start);
    std::string bytes;
    if (end == std::string::npos) {
      problems.Add(where, "the last line has no line end");
      // A missing or bare-LF line end is reported and then made CR LF, so the length check still
      // compares whole records; a line that is just LF gets a CR inserted before it.
      bytes = text.substr(start) + "\r\n";
      start = text.size();
    } else {
      bytes = text.substr(start, end + 1 - start);
      start = end + 1;
      if (bytes.size() < 2 || bytes[bytes.size() - 2] != '\r') {
        problems.Add(where, "the line ends in LF without CR");
        bytes.insert(bytes.size() - 1, "\r");
      }
    }
    const int expected = KeibaFunc::RecordLength(bytes);
    if (expected == 0) {
      problems.Add(where, "unknown record type \"" + cp932::ToUtf8(bytes.substr(0, 2)) + "\"");
      continue;
    }
    // Unknown or wrong-length lines are dropped; bad CP932 is only reported and the record is
    // kept.
    if (static_cast<int>(bytes.size()) != expected) {
      problems.Add(where, Type(bytes) + " record of " + std::to_string(bytes.size()) +
                              " bytes with its line end, expected " + std::to_string(expected));
      continue;
    }
    if (!cp932::Decode(std::string_view(bytes).substr(0, bytes.size() - 2)).valid) {
      problems.Add(where, "bytes that are not valid CP932");
    }
    result.records.push_back({bytes, where});
  }
  return result;
}

std::string_view Field(std::string_view record, int position, int width) {
  // Positions are 1-based; a position before 1 or past the end gives an empty view, and a width
  // running past the end is cut short.
  if (position < 1 || static_cast<size_t>(position - 1) >= record.size()) return {};
  return record.substr(static_cast<size_t>(position - 1), static_cast<size_t>(width));
}

long long Digits(std::string_view record, int position, int width) {
  const std::string_view f = Field(record, position, width);
  // A field cut short at the end, or of zero width, counts as not numeric.
  if (static_cast<int>(f.size()) != width || f.empty()) return -1;
  long long value = 0;
  for (char c : f) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool IsBlank(std::string_view field) { return IsRun(field, ' '); }

bool IsRun(std::string_view field, char c) {
  // An empty field is never a run, so IsBlank of an empty field is false.
  if (field.empty()) return false;
  for (char x : field) {
    if (x != c) return false;
  }
  return true;
}

std::string Type(std::string_view record) { return std::string(Field(record, 1, 2)); }

char Kind(std::string_view record) { return record.size() >= 3 ? record[2] : ' '; }

std::string RaceKey(std::string_view record) { return std::string(Field(record, 12, 16)); }

bool IsDateField(std::string_view record, int position) {
  const long long y = Digits(record, position, 4), m = Digits(record, position + 4, 2),
                  d = Digits(record, position + 6, 2);
  // Digits gives -1 on non-digits, so the positive tests reject those before the calendar check;
  // year, month or day 0 also fail.
  return y > 0 && m > 0 && d > 0 &&
         IsValidDate({static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)});
}

bool IsTimeField(std::string_view record, int position) {
  const long long h = Digits(record, position, 2), m = Digits(record, position + 2, 2);
  // A -1 from Digits fails the lower bounds; hours run 00..23 and minutes 00..59.
  return h >= 0 && h < 24 && m >= 0 && m < 60;
}

}  // namespace sample::check
