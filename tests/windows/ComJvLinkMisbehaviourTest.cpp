// A control that misbehaves in the middle of a read loop: an exception, a null
// record, a result that is not an integer, a character without a CP932 form,
// a result that disagrees with the record. Each gives a worded report and an
// error result, or the record exactly as it came back; none crashes.
#include <gtest/gtest.h>

#include <thread>

#include "ComTestSupport.h"
#include "app/Clock.h"
#include "jvlink/StoredJvLink.h"
#include "standin-server/Misbehaviour.h"

namespace {

constexpr int kFailingRead = 5;

using ComJvLinkMisbehaviourTest = ComTest;

// A race's odds stream, read until it ends or fails.
void ReadRace(JvLinkTranscript& jvLink, const std::string& race) {
  jvLink.RTOpen("0B41", race);
  jvLink.ReadToEnd(60000);
  jvLink.Close();
}

TEST_F(ComJvLinkMisbehaviourTest, BrokenReadGivesAnErrorAndOneReport) {
  const std::string race = folder.RealtimeKeys("0B41").front();
  const struct {
    const char* kind;
    const char* report;
  } cases[] = {
      {"exception",
       "JV-Linkの呼び出しに失敗しました（JVRead）：Palisandro.StoredJVLink：テスト用の例外（JVRead "
       "5 件目）"},
      {"nullrecord", "JV-Linkの呼び出しに失敗しました（JVRead）：戻り値 "},
      {"textresult",
       "JV-Linkの呼び出しに失敗しました（JVRead）：戻り値が整数ではありません（VARIANT型 8）"},
      {"unmappable", "JV-Linkの呼び出しに失敗しました（JVRead）：シフトJISで表せない文字"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    reports.clear();
    const ScopedEnvironment misbehaviour(standin::kMisbehaviourEnvironmentVariable,
                                         "JVRead:" + std::to_string(kFailingRead) + ":" + c.kind);
    const auto com = MakeStandin();
    ASSERT_TRUE(com);
    JvLinkTranscript jvLink(*com);
    ASSERT_EQ(jvLink.Init("UNKNOWN"), 0);
    ReadRace(jvLink, race);
    EXPECT_EQ(jvLink.records(), kFailingRead - 1);
    const std::string failed = jvLink.lines()[1 + kFailingRead];
    EXPECT_EQ(failed, "JVRead size=0 filename= buff= -> -401");
    EXPECT_EQ(jvLink.lines().back(), "JVClose -> 0");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind(c.report, 0), 0u) << reports[0];
    // The object is still good for the next stream.
    EXPECT_EQ(jvLink.RTOpen("0B41", race), 0);
    EXPECT_GT(jvLink.Read(60000), 0);
  }
}

TEST_F(ComJvLinkMisbehaviourTest, OddButReadableResultsGiveTheRecordsAsTheyCame) {
  const std::string race = folder.RealtimeKeys("0B41").front();
  const Session twoStreams = [&race](JvLinkTranscript& jvLink) {
    jvLink.Init("UNKNOWN");
    ReadRace(jvLink, race);
    ReadRace(jvLink, race);
  };
  {
    // A 16-bit integer result is a result like any other.
    const ScopedEnvironment shortResult(standin::kMisbehaviourEnvironmentVariable,
                                        "JVRead:2:shortresult;JVRead:3:shortresult");
    ExpectSameThroughCom(twoStreams);
  }
  {
    // A result that disagrees with the record's length: the record is handed
    // on with its own length, and the disagreement is noted once per stream.
    const ScopedEnvironment wrongLength(standin::kMisbehaviourEnvironmentVariable,
                                        "JVRead:2:wronglength;JVRead:3:wronglength");
    folder.ClearCache();
    app::SystemClock clock;
    jvlink::StoredJvLink stored(folder.dir(), clock);
    JvLinkTranscript direct(stored);
    twoStreams(direct);
    const auto com = MakeStandin();
    ASSERT_TRUE(com);
    JvLinkTranscript throughCom(*com);
    twoStreams(throughCom);
    ExpectSameTranscript(direct, throughCom);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].rfind("JV-Linkのレコード長が戻り値と違います（JVRead）：", 0), 0u)
        << reports[0];
  }
}

TEST_F(ComJvLinkMisbehaviourTest, CallsFromAnotherThreadAreRefused) {
  const auto com = MakeStandin();
  ASSERT_TRUE(com);
  ASSERT_EQ(com->JVInit("UNKNOWN"), 0);
  int result = 0;
  std::thread other([&] { result = com->JVRTOpen("0B41", folder.RealtimeKeys("0B41").front()); });
  other.join();
  EXPECT_EQ(result, jvlink::result::kInternalError);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("別のスレッド"), std::string::npos) << reports[0];
  // Nothing was opened from there; the owner thread carries on.
  EXPECT_EQ(com->JVStatus(), jvlink::result::kNotOpened);
}

}  // namespace
