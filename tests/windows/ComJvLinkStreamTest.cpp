// The stand-in COM server through ComJvLink gives, call for call, what the
// stored-data service gives directly: results, records byte for byte, sizes,
// file names and JVOpen's out values, with and without injected faults.
#include <algorithm>
#include <iterator>

#include "ComTestSupport.h"
#include "jvlink/StoredJvLink.h"

namespace {

// Bytes of 0x81 and above never occur in ASCII, so finding one shows that non-ASCII CP932 text
// went through the transcript.
bool HasDoubleByteText(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return std::any_of(line.begin(), line.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x81; });
  });
}

using ComJvLinkStreamTest = ComTest;

TEST_F(ComJvLinkStreamTest, SetUpAndNormalStreamsAreTheSameThroughCom) {
  for (const int option : {3, 1}) {
    SCOPED_TRACE("option " + std::to_string(option));
    // Twice: the second time every file is in the cache, so readcount and
    // downloadcount differ.
    const SessionResults stream = ExpectSameThroughCom([option](JvLinkTranscript& jvLink) {
      // Each option runs its own session from Init on.
      jvLink.Init("UNKNOWN");
      for (int pass = 0; pass < 2; ++pass) {
        jvLink.Open("RACEMING", "20000101000000", option);
        jvLink.Status();
        jvLink.ReadToEnd(100000);
        jvLink.Close();
      }
    });
    // Only the JVOpen lines are kept, one per pass.
    std::vector<std::string> opens;
    std::copy_if(stream.direct.begin(), stream.direct.end(), std::back_inserter(opens),
                 [](const std::string& line) { return line.rfind("JVOpen", 0) == 0; });
    ASSERT_EQ(opens.size(), 2u);
    // The first pass downloads, so its downloadcount is nonzero; the second is served from the
    // cache and reports downloadcount=0.
    EXPECT_EQ(opens[0].find(" downloadcount=0 "), std::string::npos) << opens[0];
    EXPECT_NE(opens[1].find(" downloadcount=0 "), std::string::npos) << opens[1];
    EXPECT_EQ(opens[1].substr(opens[1].size() - 5), " -> 0");
    // More than 200 records, so the comparison covers a real stream and not a near-empty one.
    EXPECT_GT(stream.directRecords, 200);
    EXPECT_TRUE(HasDoubleByteText(stream.direct));
  }
}

TEST_F(ComJvLinkStreamTest, RealtimeStreamsOfARaceAndOfADayAreTheSameThroughCom) {
  const std::vector<std::string> races = folder.RealtimeKeys("0B41");
  const std::vector<std::string> days = folder.RealtimeKeys("0B12");
  ASSERT_FALSE(races.empty());
  ASSERT_FALSE(days.empty());
  const struct {
    std::string dataspec;
    std::string key;
  } requests[] = {{"0B41", races.front()}, {"0B41", races.back()}, {"0B42", races.front()},
                  {"0B12", days.front()},  {"0B12", days.back()},  {"0B13", days.front()},
                  {"0B17", days.front()}};
  for (const auto& request : requests) {
    SCOPED_TRACE(request.dataspec + " " + request.key);
    const SessionResults stream = ExpectSameThroughCom([&](JvLinkTranscript& jvLink) {
      jvLink.Init("UNKNOWN");
      jvLink.RTOpen(request.dataspec, request.key);
      jvLink.ReadToEnd(60000);
      jvLink.Close();
    });
    // Each request must yield records, so two empty streams cannot pass as equal.
    EXPECT_GT(stream.directRecords, 0);
  }
}

TEST_F(ComJvLinkStreamTest, RefusedCallsGiveTheSameResultsThroughCom) {
  // Each call is made in a state or with arguments that are refused; the transcripts must match
  // result for result, including Status, Read and Close at the end.
  ExpectSameThroughCom([](JvLinkTranscript& jvLink) {
    jvLink.Open("RACEMING", "20000101000000", 1);  // before JVInit
    jvLink.Read(100);
    jvLink.Init("");
    jvLink.Init(" ID");
    jvLink.Init("UNKNOWN");
    jvLink.Open("RACE", "20261301000000", 1);
    jvLink.Open("RAC", "20000101000000", 1);
    jvLink.Open("RACE", "20000101000000", 5);
    jvLink.Open("RACE", "20991231000000", 1);
    jvLink.RTOpen("0B41", "20261107");
    jvLink.RTOpen("0B99", "20261107");
    jvLink.RTOpen("0B12", "20261109");
    jvLink.Status();
    jvLink.Read(100);
    jvLink.Close();
  });
}

// Faults of every operation and every kind of condition, each changing the
// session; the COM side must give exactly what the service gives.
TEST_F(ComJvLinkStreamTest, EveryInjectedFaultGivesTheSameResultsThroughCom) {
  const std::string secondRace = folder.RealtimeKeys("0B41").back();
  const Session session = [this](JvLinkTranscript& jvLink) { RunFullSession(jvLink, folder); };
  // The session without faults is the baseline each faulted run must differ from.
  const std::vector<std::string> clean = ExpectSameThroughCom(session).direct;
  // Each entry names a call, the result it is made to give and @ conditions such as call:, from:,
  // record:, dataspec: or key:; ";" joins two faults in one entry.
  const std::string faults[] = {
      "JVInit=-101@call:1",
      "JVSetUIProperties=-100",
      "JVOpen=-504@call:2",
      "JVOpen=-301@from:1",
      "JVStatus=-502@call:2",
      "JVStatus=-201@from:2@dataspec:RACEMING",
      "JVRead=-402@record:5",
      "JVRead=-3@call:4",
      "JVRead=-1@record:2@dataspec:0B41",
      "JVRead=-502@record:3@key:" + secondRace,
      "JVRTOpen=-504@key:" + secondRace,
      "JVRTOpen=-1@dataspec:0B12",
      "JVCancel=-201@call:1",
      "JVClose=-201@call:1",
      "JVClose=-203@from:4",
      "JVRead=-411@call:10;JVStatus=-502@call:1",
  };
  for (const std::string& fault : faults) {
    SCOPED_TRACE(fault);
    // The variable is set for this iteration only, so no fault carries into the next entry.
    const ScopedEnvironment injected(jvlink::kFaultsEnvironmentVariable, fault);
    const SessionResults results = ExpectSameThroughCom(session);
    // A fault that never fired would make the COM comparison pass trivially, so the direct
    // transcript must differ from the clean one.
    EXPECT_NE(results.direct, clean) << "the fault changed nothing";
  }
}

}  // namespace
