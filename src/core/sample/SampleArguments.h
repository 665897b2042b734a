#pragma once
// The command line of jvlink-sample:
//   jvlink-sample --out DIR --first-day yyyy-mm-dd --days N [--today] [--seed N]
//   jvlink-sample --check DIR
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sample/Generator.h"

namespace sample {

struct SampleCommand {
  enum class Mode { Generate, Check, Help };
  Mode mode = Mode::Help;
  GeneratorOptions generate;
  std::filesystem::path checkFolder;
};

// Reads the arguments that follow the program name. `localToday` is the date
// --today stands for. On a mistake returns false with a message that says
// what is wrong.
bool ParseSampleArguments(const std::vector<std::string>& args, const Date& localToday,
                          SampleCommand& out, std::string& error);

std::string SampleUsage();

}  // namespace sample
