// The command line of jvlink-sample.
#include <gtest/gtest.h>

#include "sample/SampleArguments.h"

namespace {

using sample::Date;
using sample::SampleCommand;

// A fixed today lets the value produced by "--today" be compared with a known date.
const Date kToday{2024, 6, 1};

TEST(SampleGeneratorArguments, ReadsAGenerateCommand) {
  SampleCommand command;
  std::string error;
  // "--today" takes no value, since "--seed" directly follows it and still reads 99; 2024-02-29 is
  // accepted as a leap day, unlike 2023-02-29 below.
  ASSERT_TRUE(sample::ParseSampleArguments(
      {"--out", "dir", "--first-day", "2024-02-29", "--days", "12", "--today", "--seed", "99"},
      kToday, command, error))
      << error;
  EXPECT_EQ(command.mode, SampleCommand::Mode::Generate);
  EXPECT_EQ(command.generate.out, "dir");
  EXPECT_EQ(command.generate.firstDay, (Date{2024, 2, 29}));
  EXPECT_EQ(command.generate.days, 12);
  EXPECT_EQ(command.generate.today, kToday);
  EXPECT_EQ(command.generate.seed, 99u);

  // The same command object is reused, and the second parse switches its mode to Check.
  ASSERT_TRUE(sample::ParseSampleArguments({"--check", "dir"}, kToday, command, error));
  EXPECT_EQ(command.mode, SampleCommand::Mode::Check);
}

TEST(SampleGeneratorArguments, RejectsBadArgumentsWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  const std::vector<std::string> good = {"--out", "d", "--first-day", "2024-06-01", "--days", "2"};
  // Appends options to a command that is valid on its own, so each such case fails only because of
  // what was added.
  const auto with = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = good;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  // Each reason must appear somewhere in the error text; --days 0 and --days 801 both fall outside
  // the accepted range, while 2 and 12 are inside it.
  const Case cases[] = {
      {{}, "nothing to do"},
      {{"--out", "d", "--days", "2"}, "missing --first-day"},
      {{"--out", "d", "--first-day", "2024-06-01"}, "missing --days"},
      {{"--out", "d", "--first-day", "2023-02-29", "--days", "2"}, "not a date"},
      {{"--out", "d", "--first-day", "1/6/2024", "--days", "2"}, "not a date"},
      {{"--out", "d", "--first-day", "2024-06-01", "--days", "0"}, "--days 0"},
      {{"--out", "d", "--first-day", "2024-06-01", "--days", "801"}, "--days 801"},
      {{"--out", "d", "--first-day", "2024-06-01", "--days", "x"}, "--days x"},
      {with({"--seed", "-1"}), "--seed -1"},
      {with({"--seed"}), "--seed needs a value"},
      {with({"--days", "3"}), "given twice"},
      {with({"--verbose"}), "unknown option --verbose"},
      {{"--check", "d", "--days", "2"}, "--check takes no other options"},
  };
  for (const Case& c : cases) {
    SampleCommand command;
    std::string error;
    EXPECT_FALSE(sample::ParseSampleArguments(c.args, kToday, command, error)) << c.reason;
    // Checks that the message names the cause, not only that the parse returned false.
    EXPECT_NE(error.find(c.reason), std::string::npos) << "got: " << error;
  }
}

}  // namespace
