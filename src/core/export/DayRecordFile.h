#pragma once
// Reading the fixed-length record files of a race day. Each record is one
// line; a line of the wrong length is padded with blanks or cut to the stored
// length, so one damaged line never shifts the records after it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exporting {

// The file's first `maxRecords` lines, each exactly `lineLength` bytes.
// Nothing when the file cannot be read (a missing file included).
std::optional<std::vector<std::string>> ReadRecordLines(const std::filesystem::path& file,
                                                        int lineLength, int maxRecords);

// The day file beside the day race file with another extension (".jvHR").
std::filesystem::path SiblingDayFile(const std::filesystem::path& dayRaceFile,
                                     const char* extension);

// `line` padded with blanks or cut to `lineLength` bytes.
std::string FitLine(std::string_view line, int lineLength);

}  // namespace exporting
