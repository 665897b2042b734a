/*
 * Reads a record file into lines of one fixed length, padding or cutting each line with FitLine,
 * and derives a day file's path from the day race file's path by swapping its extension.
 */
#include "export/DayRecordFile.h"

#include "io/FileIo.h"

namespace exporting {

std::string FitLine(std::string_view line, int lineLength) {
  // A negative length counts as 0, so the line comes back empty and resize is never handed a huge
  // wrapped-around size.
  const size_t length = static_cast<size_t>(lineLength < 0 ? 0 : lineLength);
  std::string fitted(line.substr(0, length));
  fitted.resize(length, ' ');
  return fitted;
}

std::filesystem::path SiblingDayFile(const std::filesystem::path& dayRaceFile,
                                     const char* extension) {
  std::filesystem::path file = dayRaceFile;
  return file.replace_extension(extension);
}

std::optional<std::vector<std::string>> ReadRecordLines(const std::filesystem::path& file,
                                                        int lineLength, int maxRecords) {
  std::string bytes;
  if (!io::ReadFile(file, bytes).ok()) return std::nullopt;
  std::vector<std::string> lines = io::SplitLines(bytes);
  if (maxRecords >= 0 && lines.size() > static_cast<size_t>(maxRecords)) {
    lines.resize(static_cast<size_t>(maxRecords));
  }
  for (std::string& line : lines) {
    // Lines already of the right length skip the copy that FitLine would make.
    if (line.size() != static_cast<size_t>(lineLength)) line = FitLine(line, lineLength);
  }
  return lines;
}

}  // namespace exporting
