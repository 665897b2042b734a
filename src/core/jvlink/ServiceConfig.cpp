/*
 * Parses service.conf text line by line into a ServiceConfig, and reads the file through
 * ReadServiceFile. A refused line adds one message instead of stopping the parse. Each line loses
 * everything from its first '#', is trimmed, and is split at its first '='. Known keys set the
 * download rate, add live days or queue fault entries. Other keys pass silently.
 */
#include "jvlink/ServiceConfig.h"

#include <charconv>
#include <cmath>

#include "io/FileIo.h"
#include "jvlink/RequestText.h"
#include "jvlink/ServiceFile.h"
#include "keiba/TextUtil.h"

namespace jvlink {

namespace {

// A rate that is a finite positive number; anything else is refused.
bool ParseRate(std::string_view text, double& rate) {
  double value = 0;
  // from_chars must consume the whole text, so "20x" is refused. "inf" and "nan" parse but fail
  // the finiteness test, and 0 or a negative number fails the sign test.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (!std::isfinite(value) || value <= 0) return false;
  // rate is written only on success, so a refused line keeps the earlier value, whether the
  // default or one from an earlier valid line.
  rate = value;
  return true;
}

}  // namespace

ServiceConfig ParseServiceConfig(std::string_view text) {
  ServiceConfig config;
  int lineNumber = 0;
  for (const auto& rawLine : io::SplitLines(text)) {
    // Counted before the blank-line and comment skips, so the number in a message matches the line
    // in the file.
    ++lineNumber;
    std::string_view line = rawLine;
    // Any '#' ends the line, even one inside a value.
    line = line.substr(0, line.find('#'));
    line = KeibaFunc::TrimBlanksView(line);
    if (line.empty()) continue;
    const auto equals = line.find('=');
    const std::string where = "service.conf " + std::to_string(lineNumber) + "行目: ";
    if (equals == std::string_view::npos) {
      config.problems.push_back(where + "\"key = value\" の形ではありません。");
      continue;
    }
    const std::string_view key = KeibaFunc::TrimBlanksView(line.substr(0, equals));
    const std::string_view value = KeibaFunc::TrimBlanksView(line.substr(equals + 1));
    if (key == "download_files_per_second") {
      if (!ParseRate(value, config.downloadFilesPerSecond)) {
        config.problems.push_back(where + "download_files_per_second は正の数にしてください。");
      }
    } else if (key == "live_day") {
      if (IsDayText(value)) {
        // A set, so a day given twice is kept once.
        config.liveDays.emplace(value);
      } else {
        config.problems.push_back(where + "live_day は yyyymmdd の日付にしてください。");
      }
    } else if (key == "fault") {
      // Not checked here; StoredJvLink hands each entry to its fault plan and reports refusals
      // there.
      config.faultEntries.emplace_back(value);
    }
  }
  return config;
}

ServiceConfig ReadServiceConfig(const std::filesystem::path& file) {
  std::string text;
  // Missing and unreadable files both end here, with the defaults and one problem.
  if (ReadServiceFile(file, text) != FileRead::Ok) {
    ServiceConfig config;
    config.problems.push_back(io::PathText(file) + " を読めません。");
    return config;
  }
  return ParseServiceConfig(text);
}

}  // namespace jvlink
