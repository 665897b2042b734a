// A race's odds fetched through the COM JV-Link into a data folder: a control
// that raises an exception in the middle of the read loop leaves the stored
// odds files as they were and puts the worded failure in the error log.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ComTestSupport.h"
#include "acquire/DataFolder.h"
#include "acquire/RaceOddsFetch.h"
#include "app/AppPaths.h"
#include "app/ErrorLog.h"
#include "app/RecordingFeedback.h"
#include "io/FileIo.h"
#include "keiba/Cp932.h"
#include "standin-server/Misbehaviour.h"
#include "standin-server/StandinIdentity.h"

namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class ComAcquisitionTest : public ComTest {
 protected:
  ComAcquisitionTest() {
    fs::remove_all(appDir);
    fs::create_directories(appDir / "Data");
  }
  ~ComAcquisitionTest() override { fs::remove_all(appDir); }

  // The race card record (RA) of race from its day file.
  std::string RaceRecord(const std::string& race) const {
    const std::string day =
        FileBytes(folder.dir() / "realtime" / "0B12" / (race.substr(0, 8) + ".jvd"));
    for (const std::string& line : io::SplitLines(day)) {
      if (line.rfind("RA", 0) == 0 && line.compare(11, 16, race) == 0) return line;
    }
    ADD_FAILURE() << "no RA record of " << race;
    return {};
  }

  // Fetches the race's odds through the stand-in, reports going to the error log.
  void Fetch(const std::string& race) {
    auto creation = jvlink::com::CreateComJvLink(
        standin::kProgIdUtf8,
        [this](const std::string& text) { (void)errorLog.AppendErrorLog(text); });
    ASSERT_TRUE(creation.jvLink) << creation.problem;
    ASSERT_EQ(creation.jvLink->JVInit("UNKNOWN"), 0);
    acquire::RaceOddsFetch fetch(*creation.jvLink, data, ui, errorLog, cancel);
    fetch.Run(RaceRecord(race), false);
  }

  const fs::path appDir = folder.dir().parent_path() / "app";
  const acquire::DataFolder data{appDir / "Data"};
  app::AppPaths paths{appDir};
  app::FixedClock clock{{2026, 11, 7, 10, 12, 34}};
  app::ErrorLog errorLog{paths, clock};
  app::RecordingFeedback ui;
  app::CancelFlag cancel;
};

TEST_F(ComAcquisitionTest, ExceptionInTheReadLoopKeepsTheStoredOddsFiles) {
  const std::string race = folder.RealtimeKeys("0B41").front();
  const fs::path o1 = *data.OddsFile(race, ".jvO1");
  const fs::path o2 = *data.OddsFile(race, ".jvO2");
  WriteFile(o1, "earlier O1\r\n");
  WriteFile(o2, "earlier O2\r\n");
  {
    const ScopedEnvironment exception(standin::kMisbehaviourEnvironmentVariable, "JVRead:5");
    Fetch(race);
  }
  EXPECT_EQ(FileBytes(o1), "earlier O1\r\n");
  EXPECT_EQ(FileBytes(o2), "earlier O2\r\n");
  const std::string log = cp932::ToUtf8(FileBytes(paths.ErrorLogFile()));
  EXPECT_NE(
      log.find(
          "JV-Linkの呼び出しに失敗しました（JVRead）：Palisandro.StoredJVLink：テスト用の例外"),
      std::string::npos)
      << log;

  // The same fetch without the exception replaces both files.
  Fetch(race);
  EXPECT_NE(FileBytes(o1), "earlier O1\r\n");
  EXPECT_NE(FileBytes(o2), "earlier O2\r\n");
}

}  // namespace
