// The sample generator writes a service folder that passes its own structural
// check, does so the same way every time for a seed, and holds the records the
// program must filter out.
#include <gtest/gtest.h>

#include <set>

#include "SampleGeneratorTestSupport.h"
#include "sample/Generator.h"
#include "sample/ServiceCheck.h"

namespace {

namespace fs = std::filesystem;
using sample::Date;
using sampletest::FieldOf;
using sampletest::Records;
using sampletest::Scratch;

// The same day range and live day for every seed; only the seed and output folder vary.
sample::GeneratorOptions Options(const fs::path& out, uint64_t seed) {
  sample::GeneratorOptions options;
  options.out = out;
  options.firstDay = Date{2014, 5, 30};  // a Friday: the days are 05-31 and 06-01
  options.days = 2;
  options.today = Date{2014, 6, 7};  // a live Saturday under the new return rates
  options.seed = seed;
  return options;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(SampleGenerator, FoldersOfSeveralSeedsPassTheCheck) {
  for (uint64_t seed : {1u, 42u, 2024u}) {
    Scratch scratch;
    const fs::path out = scratch.path() / "service";
    sample::GeneratorReport report;
    const io::Status status = sample::GenerateServiceFolder(Options(out, seed), &report);
    ASSERT_TRUE(status.ok()) << status.message();
    // The two generated days and the live day make three race days, with at least 72 races among
    // them.
    EXPECT_EQ(report.raceDays, 3);
    EXPECT_GE(report.races, 3 * 24);
    const std::vector<std::string> problems = sample::CheckServiceFolder(out);
    // Joined puts every reported problem on its own line, so the failure message lists all of
    // them.
    EXPECT_TRUE(problems.empty()) << "seed " << seed << ":\n" << Joined(problems);
  }
}

TEST(SampleGenerator, SameSeedGivesTheSameBytesAndAnotherSeedDoesNot) {
  Scratch scratch;
  // Each run maps a file's path, relative to its output folder, to its bytes; generic_string uses
  // '/', so keys are the same on every platform.
  std::map<std::string, std::string> runs[3];
  const uint64_t seeds[3] = {7, 7, 8};
  for (int i = 0; i < 3; ++i) {
    const fs::path out = scratch.path() / std::to_string(i);
    auto options = Options(out, seeds[i]);
    // One day and no today keep each of the three runs small.
    options.days = 1;
    options.today.reset();
    ASSERT_TRUE(sample::GenerateServiceFolder(options).ok());
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
      if (entry.is_regular_file()) {
        runs[i][fs::relative(entry.path(), out).generic_string()] =
            sampletest::ReadAll(entry.path());
      }
    }
  }
  ASSERT_FALSE(runs[0].empty());
  // Runs 0 and 1 share seed 7 and must match file for file and byte for byte; seed 8 must change
  // at least one file.
  EXPECT_TRUE(runs[0] == runs[1]);
  EXPECT_FALSE(runs[0] == runs[2]);
}

TEST(SampleGenerator, HoldsLiveDayAndTheRecordsTheProgramMustFilter) {
  Scratch scratch;
  const fs::path out = scratch.path() / "service";
  ASSERT_TRUE(sample::GenerateServiceFolder(Options(out, 3)).ok());

  // The configuration names the live day, which equals the options' today.
  EXPECT_NE(sampletest::ReadAll(out / "service.conf").find("live_day = 20140607"),
            std::string::npos);
  // The live day's day files say when each record comes out.
  for (const char* dataspec : {"0B12", "0B13", "0B17"}) {
    const fs::path base = out / "realtime" / dataspec / "20140607";
    // "20140607" has no extension, so replace_extension appends ".release".
    EXPECT_TRUE(fs::exists(fs::path(base).replace_extension(".release"))) << dataspec;
  }
  EXPECT_FALSE(fs::exists(out / "realtime" / "0B12" / "20140531.release"));
  EXPECT_TRUE(fs::exists(out / "realtime" / "0B51" / "20140601.jvd"));   // a Sunday has WIN5
  EXPECT_FALSE(fs::exists(out / "realtime" / "0B51" / "20140531.jvd"));  // a Saturday has none

  std::set<char> raceKinds, oddsKinds;
  bool setup = false, blankDraw = false;
  for (const auto& entry : fs::recursive_directory_iterator(out / "accumulated")) {
    if (!entry.is_regular_file()) continue;
    // Set when any accumulated file name contains "-setup".
    setup |= entry.path().filename().string().find("-setup") != std::string::npos;
    for (const std::string& r : Records(entry.path())) {
      // Byte 3 (offset 2) is the data kind that follows the two-letter record type.
      if (r.compare(0, 2, "RA") == 0) raceKinds.insert(r[2]);
      // SE records of data kind 1 with blank horse numbers are entries listed before the draw.
      if (r.compare(0, 3, "SE1") == 0) blankDraw |= FieldOf(r, 29, 2) == "  ";
    }
  }
  for (const auto& entry : fs::directory_iterator(out / "realtime" / "0B41")) {
    // Collects the data kinds of every O1 record in every 0B41 day file.
    for (const std::string& r : Records(entry.path())) oddsKinds.insert(r[2]);
  }
  EXPECT_TRUE(setup);
  EXPECT_TRUE(blankDraw);  // entries of a future day before the draw
  for (char kind : {'A', 'B', '1', '2', '7', '9'}) EXPECT_TRUE(raceKinds.count(kind)) << kind;
  for (char kind : {'0', '9', '1', '2', '3'}) EXPECT_TRUE(oddsKinds.count(kind)) << kind;
}

TEST(SampleGenerator, RefusesAFolderThatIsNotEmpty) {
  Scratch scratch;
  sampletest::WriteAll(scratch.path() / "keep.txt", "mine");
  const io::Status status = sample::GenerateServiceFolder(Options(scratch.path(), 1));
  // The refusal is InvalidArgument, and the file already in the folder is left untouched.
  EXPECT_EQ(status.code(), io::Status::Code::InvalidArgument);
  EXPECT_EQ(sampletest::ReadAll(scratch.path() / "keep.txt"), "mine");
}

}  // namespace
