// The JV-Link through the bridge program, as the Linux program reaches a
// control under Wine and the 64-bit Windows program the 32-bit control: here
// the bridge built beside the tests serves a generated stored-data folder, so
// every result and record must be exactly what the service gives directly.
// Bridges that fail in every way a child process can fail give worded
// problems and JV-Link errors, never a crash or a hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AppTestFolder.h"
#include "BridgeTestStreams.h"
#include "StoredJvLinkFixture.h"
#include "TestPlatform.h"
#include "TestProcesses.h"
#include "app/Clock.h"
#include "io/FileIo.h"
#include "jvlink/BridgeJvLink.h"
#include "jvlink/BridgeProtocol.h"
#include "jvlink/StoredJvLink.h"
#include "os/ExecutablePath.h"
#include "sample/Generator.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using jvlink::BridgeJvLink;
using jvlink::JvLink;

constexpr const char* kRaceDay = "20261108";
constexpr const char* kNotAnswering = "JV-Link中継プログラムが応答しません";
#ifdef _WIN32
constexpr const char* kBridgeProgramName = "jvlink-bridge.exe";
const std::string kAbruptEndReport =
    "（終了コード " + std::to_string(testprocess::kAbruptExitCode) + "）";
#else
constexpr const char* kBridgeProgramName = "jvlink-bridge";
const std::string kAbruptEndReport = "（シグナル 9 で終了）";
#endif

fs::path BridgeProgram() { return os::ExecutablePath().value().parent_path() / kBridgeProgramName; }

// Arguments are UTF-8, whatever the system's code page.
std::string Utf8(const fs::path& path) { return io::PathText(path); }

// The folder is named with a closing separator: on Windows a backslash before
// the closing quotation mark, which must reach the bridge as one.
std::vector<std::string> ServingCommand(const fs::path& serviceDir) {
  return {Utf8(BridgeProgram()), "--service", Utf8(serviceDir / "")};
}

std::optional<testprocess::ProcessId> RunningBridge() {
  return testprocess::RunningChildNamed(kBridgeProgramName);
}

struct Reports {
  std::vector<std::string> texts;
  std::function<void(const std::string&)> Reporter() {
    return [this](const std::string& text) { texts.push_back(text); };
  }
  bool Contain(const std::string& fragment) const {
    for (const std::string& text : texts) {
      if (text.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
  std::string All() const {
    std::string all;
    for (const std::string& text : texts) all += text + "\n";
    return all;
  }
};

// Reads the open stream to its end (0) or an error, passing over "still
// downloading" (-3), which depends on timing only.
void ReadStream(JvLink& link, std::vector<std::string>& lines) {
  for (int guard = 0; guard < 200000; ++guard) {
    std::string buff, filename;
    int size = 110000;
    const int result = link.JVRead(buff, size, filename);
    if (result == jvlink::result::kDownloading) {
      std::this_thread::sleep_for(1ms);
      continue;
    }
    if (result > 0) {
      lines.push_back("record " + std::to_string(result) + " size " + std::to_string(size) + " " +
                      filename + "\n" + buff);
      continue;
    }
    lines.push_back("JVRead " + std::to_string(result) + " [" + buff + filename + "]");
    if (result != jvlink::result::kFileSwitched) return;
  }
  ADD_FAILURE() << "the stream never ended";
}

// A session as the program has them: set-up, an accumulated stream and two
// real-time streams, with a few refused requests; every result, out value and
// record in order.
std::vector<std::string> Session(JvLink& link, const std::string& raceKey) {
  std::vector<std::string> lines;
  auto note = [&lines](const std::string& call, int result) {
    lines.push_back(call + " " + std::to_string(result));
  };
  note("JVInit", link.JVInit(jvtest::kSoftwareId));
  note("JVSetUIProperties", link.JVSetUIProperties());
  int readcount = -9, downloadcount = -9;
  std::string last = "?";
  note("JVOpen", link.JVOpen("RACEMING", "20261101000000", 1, readcount, downloadcount, last));
  lines.push_back(std::to_string(readcount) + " " + std::to_string(downloadcount) + " " + last);
  ReadStream(link, lines);
  note("JVStatus", link.JVStatus());
  note("JVCancel", link.JVCancel());
  note("JVClose", link.JVClose());
  note("JVOpen unknown dataspec",
       link.JVOpen("XXXX", "20261101000000", 1, readcount, downloadcount, last));
  note("JVRTOpen 0B41", link.JVRTOpen("0B41", raceKey));
  ReadStream(link, lines);
  note("JVClose", link.JVClose());
  note("JVRTOpen 0B12", link.JVRTOpen("0B12", kRaceDay));
  ReadStream(link, lines);
  note("JVRTOpen while open", link.JVRTOpen("0B41", raceKey));
  note("JVClose", link.JVClose());
  note("JVRTOpen short key", link.JVRTOpen("0B41", "2026"));
  note("JVRead closed", [&] {
    std::string buff, filename;
    int size = 0;
    return link.JVRead(buff, size, filename);
  }());
  return lines;
}

void ExpectSameSession(const std::vector<std::string>& direct,
                       const std::vector<std::string>& bridged) {
  for (size_t i = 0; i < std::min(direct.size(), bridged.size()); ++i) {
    if (direct[i] != bridged[i]) {
      ADD_FAILURE() << "step " << i << " differs:\n"
                    << direct[i].substr(0, 200) << "\n"
                    << bridged[i].substr(0, 200);
      return;
    }
  }
  EXPECT_EQ(direct.size(), bridged.size());
}

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class BridgeJvLinkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(fs::exists(BridgeProgram())) << BridgeProgram() << " is not built";
    if (fs::exists(Service())) return;  // made by an earlier repetition
    sample::GeneratorOptions options;
    options.out = Service();
    options.firstDay = {2026, 11, 7};
    options.days = 2;
    const io::Status status = sample::GenerateServiceFolder(options);
    ASSERT_TRUE(status.ok()) << status.message();
    // Downloads complete at once, so that only the order of results counts.
    apptest::WriteBytes(Service() / "service.conf", "download_files_per_second = 1000000\n");
  }
  // A name with blanks and kana, which must reach the bridge intact.
  static fs::path Service() { return Scratch().path() / u8"stored service データ"; }
  static apptest::ScratchFolder& Scratch() {
    static apptest::ScratchFolder folder;
    return folder;
  }
  // The first race with announcements.
  static std::string RaceKey() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(Service() / "realtime" / "0B41")) {
      files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files.empty() ? std::string() : files.front().stem().string();
  }

  void SetUp() override {
    testplatform::UnsetEnvironment(jvlink::kFaultsEnvironmentVariable);
    ForgetDownloads();
  }
  void TearDown() override { testplatform::UnsetEnvironment(jvlink::kFaultsEnvironmentVariable); }

  // Each session starts with nothing downloaded.
  static void ForgetDownloads() { fs::remove_all(Service() / "cache"); }

  std::vector<std::string> DirectSession() {
    const app::FixedClock clock{{2026, 12, 1, 12, 0, 0}};
    jvlink::StoredJvLink direct(Service(), clock);
    return Session(direct, RaceKey());
  }

  std::vector<std::string> BridgedSession() {
    BridgeJvLink bridged(ServingCommand(Service()), reports.Reporter());
    return Session(bridged, RaceKey());
  }

  Reports reports;
};

TEST_F(BridgeJvLinkTest, ASessionThroughTheBridgeIsTheServiceByteForByte) {
  const std::vector<std::string> direct = DirectSession();
  ForgetDownloads();
  const std::vector<std::string> bridged = BridgedSession();
  ExpectSameSession(direct, bridged);
  EXPECT_TRUE(reports.texts.empty()) << reports.All();
  // The session is worth comparing: everything opened, and hundreds of
  // records came through.
  EXPECT_TRUE(Holds(direct, "JVOpen 0") && Holds(direct, "JVRTOpen 0B41 0") &&
              Holds(direct, "JVRTOpen 0B12 0"));
  EXPECT_GT(std::count_if(direct.begin(), direct.end(),
                          [](const std::string& line) { return line.rfind("record ", 0) == 0; }),
            500);
}

TEST_F(BridgeJvLinkTest, InjectedFaultsGiveTheSameResultsThroughTheBridge) {
  const std::string raceKey = RaceKey();
  struct Case {
    std::string faults;
    std::string shows;  // a line of the session the fault must produce
  };
  const Case cases[] = {
      {"JVInit=-301", "JVInit -301"},
      {"JVSetUIProperties=-100", "JVSetUIProperties -100"},
      {"JVOpen=-504@dataspec:RACEMING", "JVOpen -504"},
      {"JVRead=-402@record:40", "JVRead -402 []"},
      {"JVRead=-502@from:30@dataspec:RACEMING", "JVRead -502 []"},
      {"JVStatus=-502", "JVStatus -502"},
      {"JVCancel=-201@call:1", "JVCancel -201"},
      {"JVRTOpen=-504@key:" + raceKey, "JVRTOpen 0B41 -504"},
      {"JVClose=-201@call:1;JVRead=-1@record:3", "JVClose -201"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faults);
    testplatform::SetEnvironment(jvlink::kFaultsEnvironmentVariable, c.faults);
    ForgetDownloads();
    const std::vector<std::string> direct = DirectSession();
    ASSERT_TRUE(Holds(direct, c.shows)) << "the fault did not fire";
    ForgetDownloads();
    ExpectSameSession(direct, BridgedSession());
  }
  EXPECT_TRUE(reports.texts.empty()) << reports.All();
}

TEST_F(BridgeJvLinkTest, ABridgeThatDiesMidStreamIsAWordedErrorAndTheNextOpenRecovers) {
  BridgeJvLink link(ServingCommand(Service()), reports.Reporter());
  ASSERT_EQ(link.JVInit(jvtest::kSoftwareId), 0);
  int readcount = 0, downloadcount = 0;
  std::string last;
  ASSERT_EQ(link.JVOpen("RACEMING", "20261101000000", 1, readcount, downloadcount, last), 0);
  std::vector<std::string> before;
  std::string buff, filename;
  int size = 0;
  while (before.size() < 10) {
    const int result = link.JVRead(buff, size, filename);
    ASSERT_GE(result, jvlink::result::kDownloading);
    if (result > 0) before.push_back(buff);
  }

  const std::optional<testprocess::ProcessId> bridge = RunningBridge();
  ASSERT_TRUE(bridge.has_value());
  testprocess::EndAbruptly(*bridge);
  // The request goes to a pipe nobody reads any more: no SIGPIPE may end us.
  const int result = link.JVRead(buff, size, filename);
  EXPECT_LT(result, jvlink::result::kDownloading);
  EXPECT_TRUE(buff.empty() && filename.empty() && size == 0);
  EXPECT_TRUE(reports.Contain(kNotAnswering)) << reports.All();
  EXPECT_TRUE(reports.Contain("JVRead")) << reports.All();
  EXPECT_TRUE(reports.Contain(kAbruptEndReport)) << reports.All();
  EXPECT_EQ(link.JVClose(), 0);

  // The next open starts a new bridge, set up with the ID accepted before.
  ASSERT_EQ(link.JVOpen("RACEMING", "20261101000000", 1, readcount, downloadcount, last), 0)
      << reports.All();
  EXPECT_TRUE(reports.Contain("起動し直しました")) << reports.All();
  EXPECT_NE(RunningBridge(), bridge);
  std::vector<std::string> after;
  while (after.size() < before.size()) {
    const int read = link.JVRead(buff, size, filename);
    ASSERT_GE(read, jvlink::result::kDownloading);
    if (read > 0) after.push_back(buff);
  }
  EXPECT_EQ(after, before);
}

TEST_F(BridgeJvLinkTest, ChildrenThatAreNoBridgeGiveWordedErrorsAtTheFirstCall) {
  struct Case {
    const char* name;
    std::vector<std::string> command;
    const char* reported;
  };
#ifdef _WIN32
  // Windows has no stock program that echoes binary input or writes a file's
  // bytes unchanged, so the replies of a wrong program are tried on Linux;
  // they reach the same decoding on both systems.
  const Case cases[] = {
      {"a program that does not exist",
       {"C:\\nonexistent\\jvlink-bridge.exe", "--service", Utf8(Service())},
       "JV-Link中継プログラムを起動できません：C:\\nonexistent\\jvlink-bridge.exe"},
      {"a program that exits at once", {"cmd", "/c", "exit", "3"}, "（終了コード 3）"},
      {"the bridge refusing its arguments",
       {"cmd", "/c", Utf8(BridgeProgram()), "--colour", "2>NUL"},
       "（終了コード 2）"},
      {"a program printing text",
       {"cmd", "/c", "echo", "wine:", "cannot", "find", "jvlink-bridge.exe"},
       "が応答しません：開始の挨拶への応答が途中で切れました"},
  };
#else
  const fs::path otherVersion = Scratch().path() / "other-version";
  apptest::WriteBytes(otherVersion, bridgetest::Framed(jvlink::bridge::EncodeHelloReply(
                                        {jvlink::bridge::kProtocolVersion + 1, {}})));
  const Case cases[] = {
      {"a program that does not exist",
       {"/nonexistent/jvlink-bridge", "--service", Utf8(Service())},
       "JV-Link中継プログラムを起動できません：/nonexistent/jvlink-bridge"},
      {"a program that exits at once", {"/bin/sh", "-c", "exit 3"}, "（終了コード 3）"},
      {"the bridge refusing its arguments",
       {"/bin/sh", "-c", "exec \"$0\" --colour 2>/dev/null", Utf8(BridgeProgram())},
       "（終了コード 2）"},
      {"a program printing text",
       {"/bin/sh", "-c", "echo 'wine: cannot find L\"jvlink-bridge.exe\"'; exec cat >/dev/null"},
       "が応答しません：開始の挨拶への応答が途中で切れました"},
      {"a program echoing its input", {"cat"}, "開始の挨拶への応答が読めません"},
      {"a bridge of another version",
       {"/bin/sh", "-c", "cat \"$0\"; exec cat >/dev/null", Utf8(otherVersion)},
       "JV-Link中継プログラムの版が合いません"},
  };
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reports seen;
    BridgeJvLink link(c.command, seen.Reporter());
    EXPECT_EQ(link.JVInit(jvtest::kSoftwareId), jvlink::result::kInternalError);
    ASSERT_EQ(seen.texts.size(), 1u) << seen.All();
    EXPECT_TRUE(seen.Contain(c.reported)) << seen.All();
    // Later calls fail the same way; closing has nothing to close.
    std::string buff, filename;
    int size = 0;
    EXPECT_EQ(link.JVRead(buff, size, filename), jvlink::result::kInternalError);
    EXPECT_EQ(seen.texts.size(), 2u) << seen.All();
    EXPECT_EQ(link.JVClose(), 0);
  }
}

// The bridge's output pipe may stay open in another process after the bridge
// is gone (a helper of Wine's, or a program the control started); the reader
// notices the bridge's end all the same. Here the bridge leaves a silent
// program behind that holds its output (and not the tests' error output) for
// about 12 seconds, then ends.
TEST_F(BridgeJvLinkTest, ABridgeThatEndsIsNoticedWhileAnotherProcessHoldsItsOutput) {
#ifdef _WIN32
  // start /b leaves the inner cmd running; it holds the output while ping waits.
  const std::vector<std::string> command = {"cmd", "/c", "start", "/b",
                                            "cmd", "/c", "ping -n 13 127.0.0.1 >NUL", "2>NUL",
                                            "&", "exit", "4"};
#else
  const std::vector<std::string> command = {"/bin/sh", "-c", "sleep 12 2>/dev/null & exit 4"};
#endif
  BridgeJvLink link(command, reports.Reporter());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(link.JVInit(jvtest::kSoftwareId), jvlink::result::kInternalError);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
  EXPECT_TRUE(reports.Contain("（終了コード 4）")) << reports.All();
}

TEST_F(BridgeJvLinkTest, ProblemsOfTheServedLinkAreReported) {
  jvtest::ServiceFolder folder;
  folder.Write("service.conf", "download_files_per_second = fast\n");
  BridgeJvLink link(ServingCommand(folder.path()), reports.Reporter());
  EXPECT_EQ(link.JVInit(jvtest::kSoftwareId), 0);
  ASSERT_EQ(reports.texts.size(), 1u) << reports.All();
  EXPECT_NE(reports.texts[0].find("download_files_per_second"), std::string::npos);
}

#ifdef _WIN32
// The command the Windows program uses: the bridge itself, making the control
// through COM. One that is not installed is named in the report.
TEST_F(BridgeJvLinkTest, TheDirectBridgeReportsAControlThatIsNotInstalled) {
  BridgeJvLink link(jvlink::DirectBridgeCommand(BridgeProgram(), "Palisandro.NotInstalled"),
                    reports.Reporter());
  EXPECT_EQ(link.JVInit(jvtest::kSoftwareId), jvlink::result::kInternalError);
  EXPECT_TRUE(reports.Contain("Palisandro.NotInstalled が登録されていません")) << reports.All();
}
#endif

TEST_F(BridgeJvLinkTest, EndingTheLinkEndsTheBridgeItself) {
  auto link = std::make_unique<BridgeJvLink>(ServingCommand(Service()), reports.Reporter());
  ASSERT_EQ(link->JVInit(jvtest::kSoftwareId), 0);
  const std::optional<testprocess::ProcessId> bridge = RunningBridge();
  ASSERT_TRUE(bridge.has_value());
  const auto start = std::chrono::steady_clock::now();
  link.reset();
  // Well within the grace before a kill: the bridge left at the end of its input.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
  EXPECT_TRUE(testprocess::HasEnded(*bridge));
#ifndef _WIN32  // on Windows letting go is closing a handle, which no other process sees
  EXPECT_TRUE(testprocess::IsCollected(*bridge));
#endif
  EXPECT_TRUE(reports.texts.empty()) << reports.All();
}

}  // namespace
