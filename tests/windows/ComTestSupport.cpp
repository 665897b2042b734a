#include "ComTestSupport.h"

#include "app/Clock.h"
#include "io/FileIo.h"
#include "jvlink/ServiceDiscovery.h"
#include "jvlink/StoredJvLink.h"
#include "standin-server/StandinIdentity.h"

ComTest::ComTest()
    : folder(SampleServiceFolder::Get()),
      serviceDir(jvlink::kServiceDirEnvironmentVariable, io::PathText(folder.dir())) {}

std::unique_ptr<jvlink::JvLink> ComTest::MakeStandin() {
  auto creation = jvlink::com::CreateComJvLink(
      standin::kProgIdUtf8, [this](const std::string& text) { reports.push_back(text); });
  EXPECT_TRUE(creation.jvLink) << creation.problem;
  return std::move(creation.jvLink);
}

SessionResults ComTest::ExpectSameThroughCom(const Session& session) {
  SessionResults results;
  // Both runs must start with no downloads, or the second run would find the first run's files and
  // report different counts.
  folder.ClearCache();
  app::SystemClock clock;
  jvlink::StoredJvLink stored(folder.dir(), clock);
  // The message after EXPECT_TRUE is built only when the check fails, so front() is read only when
  // the list is non-empty; the same holds for reports below.
  EXPECT_TRUE(stored.ConfigProblems().empty()) << stored.ConfigProblems().front();
  JvLinkTranscript direct(stored);
  session(direct);
  results.direct = direct.lines();
  results.directRecords = direct.records();

  folder.ClearCache();
  const auto com = MakeStandin();
  // MakeStandin has already recorded the failure, so only the direct results come back.
  if (!com) return results;
  JvLinkTranscript throughCom(*com);
  session(throughCom);
  ExpectSameTranscript(direct, throughCom);
  EXPECT_TRUE(reports.empty()) << reports.front();
  return results;
}

void RunFullSession(JvLinkTranscript& jvLink, const SampleServiceFolder& folder) {
  jvLink.Init("UNKNOWN");
  jvLink.SetUIProperties();
  jvLink.Open("RACEMING", "20000101000000", 3);
  jvLink.Status();
  jvLink.ReadToEnd(100000);
  jvLink.Close();
  jvLink.Open("RACEMING", "20000101000000", 1);
  jvLink.Status();
  jvLink.Status();
  jvLink.ReadToEnd(100000);
  jvLink.Cancel();
  jvLink.Close();
  const std::vector<std::string> races = folder.RealtimeKeys("0B41");
  // RealtimeKeys is sorted, so these are the first and last race keys.
  for (const std::string& race : {races.front(), races.back()}) {
    jvLink.RTOpen("0B41", race);
    jvLink.ReadToEnd(60000);
    jvLink.Close();
  }
  jvLink.RTOpen("0B12", folder.RealtimeKeys("0B12").front());
  jvLink.ReadToEnd(60000);
  jvLink.Close();
  // A second close with nothing open is also recorded in the transcript.
  jvLink.Close();
}
