/*
 * Tests the fault plan, which makes chosen JV-Link calls return a chosen code. Rules are written
 * as "Operation=code@condition@..." and joined by ";". They can be added as structs or text
 * through Faults(), or read from service.conf "fault" lines and the faults environment variable.
 * The conditions tried are the nth call, every call from the nth on, the nth record of a stream, a
 * realtime key and a dataspec. Tests also show that a faulty call leaves the state as it was and
 * that a faulted read does not lose its record.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "StoredJvLinkFixture.h"
#include "jvlink/FaultPlan.h"
#include "TestPlatform.h"

namespace {

using jvlink::FaultRule;
using jvlink::Operation;
using jvtest::Harness;
using jvtest::OddsRecord;
using jvtest::Record;

// The first eight digits serve as the date in OddsRecord's head.
constexpr const char* kRace1 = "2026121205050101";
constexpr const char* kRace2 = "2026121205050102";

// Under 0B41, race 1 has three O1 records announced at 0900, 0910 and 0920, and race 2 has one.
// Under 0B42, race 2 has one O2 record.
void WriteRaces(const jvtest::ServiceFolder& folder) {
  folder.Write(std::string("realtime/0B41/") + kRace1 + ".jvd",
               OddsRecord("O1", kRace1, "12120900") + OddsRecord("O1", kRace1, "12120910") +
                   OddsRecord("O1", kRace1, "12120920"));
  folder.Write(std::string("realtime/0B41/") + kRace2 + ".jvd",
               OddsRecord("O1", kRace2, "12120900"));
  folder.Write(std::string("realtime/0B42/") + kRace2 + ".jvd",
               OddsRecord("O2", kRace2, "12120900"));
}

// The announcement minute of each record read, or the result code.
std::vector<std::string> Announcements(Harness& h, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) {
    std::string buff, filename;
    int size = 60000;
    const int result = h.link->JVRead(buff, size, filename);
    // The head is type (2) + "1" + date (8) + race key (16), 27 bytes, followed by mmddhhnn.
    // Offset 31 takes hhnn, so "12120910" gives "0910".
    out.push_back(result > 0 ? buff.substr(31, 4) : std::to_string(result));
  }
  return out;
}

TEST(StoredJvLinkFault, ParsesTheTextForm) {
  struct Case {
    std::string entry;
    bool ok;
  };
  // Blanks around the parts are allowed and a positive code is accepted. A record of 0, a negative
  // or non-numeric call, a record condition on JVOpen, the unknown condition "when" and an empty
  // key or trailing "@" are all refused.
  const Case cases[] = {
      {"JVRTOpen=-504@key:2026121205050101", true},
      {" JVRead = -402 @ record:500 ", true},
      {"JVClose=-201@call:1", true},
      {"JVStatus=-502@from:3@dataspec:RACEMING", true},
      {"JVInit=-103", true},
      {"JVRead=7", true},
      {"JVFoo=-1", false},
      {"JVRead", false},
      {"JVRead=", false},
      {"JVRead=abc", false},
      {"JVRead=-402@record:0", false},
      {"JVRead=-402@call:-1", false},
      {"JVRead=-402@call:x", false},
      {"JVOpen=-1@record:3", false},
      {"JVRead=-1@when:3", false},
      {"JVRTOpen=-504@key:", false},
      {"JVRTOpen=-504@", false},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto rule = jvlink::ParseFaultEntry(c.entry, error);
    EXPECT_EQ(rule.has_value(), c.ok) << c.entry << ": " << error;
    // An error text is set exactly when the entry is refused.
    EXPECT_EQ(error.empty(), c.ok) << c.entry;
  }
  std::string error;
  const auto rule = jvlink::ParseFaultEntry("JVStatus=-502@from:3@dataspec:RACEMING", error);
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->operation, Operation::Status);
  EXPECT_EQ(rule->code, -502);
  EXPECT_EQ(rule->fromCall, 3);
  EXPECT_EQ(rule->dataspec, "RACEMING");
  // Conditions not written stay unset.
  EXPECT_FALSE(rule->atCall);
  EXPECT_FALSE(rule->key);
}

TEST(StoredJvLinkFault, FiresAtTheKthCallOrFromIt) {
  Harness h;
  auto& link = h.Start();
  link.Faults().Add({.operation = Operation::SetUIProperties, .code = -100, .atCall = 2});
  link.Faults().Add({.operation = Operation::SetUIProperties, .code = -101, .fromCall = 4});
  std::vector<int> results;
  for (int i = 0; i < 5; ++i) results.push_back(link.JVSetUIProperties());
  // The atCall rule fires only on call 2. The fromCall rule fires on call 4 and after. Call 2
  // still counts even though it was faulted.
  EXPECT_EQ(results, (std::vector<int>{0, -100, 0, -101, -101}));
}

TEST(StoredJvLinkFault, FiresForAKeyOrDataspec) {
  Harness h;
  WriteRaces(h.folder);
  auto& link = h.Start();
  ASSERT_TRUE(link.Faults().AddText("JVRTOpen=-504@key:2026121205050101;"
                                    "JVRead=-402@dataspec:0B42").ok());
  EXPECT_EQ(link.JVRTOpen("0B41", kRace1), -504);
  // The faulty open left no stream, so reads find nothing open.
  EXPECT_EQ(h.Read(), "-203");  // the faulty open opened nothing
  ASSERT_EQ(link.JVRTOpen("0B41", kRace2), 0);
  // Race 2 shares the dataspec but not the faulty key, so it reads normally.
  EXPECT_EQ(Announcements(h, 2), (std::vector<std::string>{"0900", "0"}));
  ASSERT_EQ(link.JVClose(), 0);
  ASSERT_EQ(link.JVRTOpen("0B42", kRace2), 0);
  // The dataspec rule fails every read of 0B42.
  EXPECT_EQ(Announcements(h, 2), (std::vector<std::string>{"-402", "-402"}));
}

TEST(StoredJvLinkFault, FiresAtARecordOfEachStreamWithoutLosingIt) {
  Harness h;
  WriteRaces(h.folder);
  auto& link = h.Start();
  link.Faults().Add({.operation = Operation::Read, .code = -402, .atRecord = 2});
  ASSERT_EQ(link.JVRTOpen("0B41", kRace1), 0);
  // The fault takes the place of the second read, and 0910 comes on the next read, so no record is
  // skipped.
  EXPECT_EQ(Announcements(h, 5), (std::vector<std::string>{"0900", "-402", "0910", "0920", "0"}));
  ASSERT_EQ(link.JVClose(), 0);
  ASSERT_EQ(link.JVRTOpen("0B41", kRace1), 0);
  // The record count starts again for each opened stream.
  EXPECT_EQ(Announcements(h, 3), (std::vector<std::string>{"0900", "-402", "0910"}));
  ASSERT_EQ(link.JVClose(), 0);

  // Records are counted across the files of an accumulated stream; file
  // switches are not records.
  h.folder.Write("accumulated/RACE/20261201090000-a.jvd",
                 Record("RA-A1", 1272) + Record("SE-A2", 555));
  h.folder.Write("accumulated/RACE/20261202090000-b.jvd", Record("HR-B1", 719));
  link.Faults().AddText("JVRead=-403@record:3@dataspec:RACE");
  int readcount = 0, downloadcount = 0;
  std::string last;
  ASSERT_EQ(link.JVOpen("RACE", "20261130000000", 1, readcount, downloadcount, last), 0);
  h.Advance(std::chrono::seconds(1));
  // Both rules apply here. The earlier record:2 rule has no dataspec and gives -402 before SE-A2.
  // Then -403 comes before HR-B1, which is record 3 once the -1 file switch is left out of the
  // count.
  EXPECT_EQ(h.Reads(6), (std::vector<std::string>{"RA-A1", "-402", "SE-A2", "-1", "-403",
                                                  "HR-B1"}));
}

TEST(StoredJvLinkFault, AFaultyCallChangesNothing) {
  Harness h;
  WriteRaces(h.folder);
  h.folder.Write("accumulated/RACE/20261201090000-a.jvd", Record("RA-A1", 1272));
  auto& link = h.Start(false);
  ASSERT_TRUE(link.Faults()
                  .AddText("JVInit=-103@call:1;JVOpen=0@call:1;JVClose=-201@call:1")
                  .ok());
  // Start(false) skips JVInit, so this faulted first call leaves the service uninitialised, and
  // JVRTOpen is then refused with -201.
  EXPECT_EQ(link.JVInit(jvtest::kSoftwareId), -103);
  EXPECT_EQ(link.JVRTOpen("0B41", kRace1), -201);
  ASSERT_EQ(link.JVInit(jvtest::kSoftwareId), 0);

  int readcount = -9, downloadcount = -9;
  std::string last = "x";
  // A faulted JVOpen returning 0 still opens nothing, and it resets the counts and the last-file
  // text.
  EXPECT_EQ(link.JVOpen("RACE", "20261130000000", 1, readcount, downloadcount, last), 0);
  EXPECT_EQ(readcount, 0);
  EXPECT_EQ(downloadcount, 0);
  EXPECT_EQ(last, "");
  EXPECT_EQ(h.Read(), "-203");

  ASSERT_EQ(link.JVRTOpen("0B41", kRace2), 0);
  EXPECT_EQ(link.JVClose(), -201);
  // The faulted close left the stream open, so a new open gets -202 and the pending record is
  // still readable.
  EXPECT_EQ(link.JVRTOpen("0B41", kRace1), -202);  // still open
  EXPECT_EQ(Announcements(h, 1), (std::vector<std::string>{"0900"}));
  EXPECT_EQ(link.JVClose(), 0);
  EXPECT_EQ(link.JVRTOpen("0B41", kRace1), 0);
}

TEST(StoredJvLinkFault, ReadsFaultsFromServiceConfAndTheEnvironment) {
  Harness h;
  WriteRaces(h.folder);
  h.folder.Write("service.conf",
                 "fault = JVRTOpen=-504@key:2026121205050101\n"
                 "fault = JVBogus=-1\n");
  // The environment is read when the service is made, so it is removed right after Start.
  testplatform::SetEnvironment(jvlink::kFaultsEnvironmentVariable, "JVClose=-201@call:2;JVRead=x");
  auto& link = h.Start();
  testplatform::UnsetEnvironment(jvlink::kFaultsEnvironmentVariable);

  const auto& problems = link.ConfigProblems();
  // Each bad entry leaves one problem, service.conf's first, and the good entries from both
  // sources still apply.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("JVBogus"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find(jvlink::kFaultsEnvironmentVariable), std::string::npos);
  EXPECT_NE(problems[1].find("JVRead=x"), std::string::npos) << problems[1];

  EXPECT_EQ(link.JVRTOpen("0B41", kRace1), -504);
  // Nothing is open, and this first close is not faulted. The second close below matches call:2.
  EXPECT_EQ(link.JVClose(), 0);
  ASSERT_EQ(link.JVRTOpen("0B41", kRace2), 0);
  EXPECT_EQ(Announcements(h, 1), (std::vector<std::string>{"0900"}));  // JVRead=x was dropped
  EXPECT_EQ(link.JVClose(), -201);
}

}  // namespace
