// jvlink-sample: writes a sample JV-Link service folder, or checks one.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Clock.h"
#include "io/FileIo.h"
#include "os/ProcessStart.h"
#include "sample/Generator.h"
#include "sample/SampleArguments.h"
#include "sample/ServiceCheck.h"

int main(int argc, char** argv) {
  // Only the calendar date of the clock is used; the parser receives it as today.
  const app::DateTime now = app::SystemClock().Now();
  const sample::Date today{now.year, now.month, now.day};
  const std::vector<std::string> args = os::Utf8Arguments(argc, argv);
  sample::SampleCommand command;
  std::string error;
  // A parse error prints its message and the usage on standard error and exits with 2.
  if (!sample::ParseSampleArguments(args, today, command, error)) {
    std::fprintf(stderr, "jvlink-sample: %s\n%s", error.c_str(), sample::SampleUsage().c_str());
    return 2;
  }
  switch (command.mode) {
    case sample::SampleCommand::Mode::Help:
      std::printf("%s", sample::SampleUsage().c_str());
      return 0;
    case sample::SampleCommand::Mode::Check: {
      // Each problem is printed on standard output, one per line. Exit status is 0 when the folder
      // passes and 1 when it has any problem.
      const std::vector<std::string> problems = sample::CheckServiceFolder(command.checkFolder);
      for (const std::string& p : problems) std::printf("%s\n", p.c_str());
      if (problems.empty()) {
        std::printf("%s: no problems found\n", io::PathText(command.checkFolder).c_str());
        return 0;
      }
      std::fprintf(stderr, "jvlink-sample: the folder has the problems listed above\n");
      return 1;
    }
    case sample::SampleCommand::Mode::Generate: {
      sample::GeneratorReport report;
      const io::Status status = sample::GenerateServiceFolder(command.generate, &report);
      if (!status.ok()) {
        std::fprintf(stderr, "jvlink-sample: %s\n", status.message().c_str());
        // InvalidArgument exits with 2, the same as a bad command line; every other failure exits
        // with 1.
        return status.code() == io::Status::Code::InvalidArgument ? 2 : 1;
      }
      // The size is shown in decimal megabytes: bytes divided by 1e6, with one decimal.
      std::printf("%s: %d race days, %d races, %d files, %.1f MB\n",
                  io::PathText(command.generate.out).c_str(), report.raceDays, report.races,
                  report.files, static_cast<double>(report.bytes) / 1e6);
      return 0;
    }
  }
  // Reached only when the mode holds a value outside the enum.
  return 0;
}
