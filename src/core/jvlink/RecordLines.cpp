/*
 * Splits the file bytes with io::SplitLines and appends CR LF to each line, as JVRead hands
 * records out.
 */
#include "jvlink/RecordLines.h"

#include "io/FileIo.h"

namespace jvlink {

std::vector<std::string> SplitRecords(std::string_view fileBytes) {
  std::vector<std::string> records = io::SplitLines(fileBytes);
  for (auto& record : records) record += "\r\n";
  return records;
}

}  // namespace jvlink
