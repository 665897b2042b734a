/*
 * Tests how the program picks its JV-Link source. ParseJvLinkSource turns a choice text into a
 * kind and ProgID, or into an error. ChooseJvLink weighs the command-line pair, the two
 * environment variables and any folders holding service.conf. CheckJvLinkPresent reports an
 * unusable choice to a feedback sink as a beep followed by a message, and also fills a reason
 * string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AppTestFolder.h"
#include "TestPlatform.h"
#include "app/RecordingFeedback.h"
#include "io/FileIo.h"
#include "jvlink/JvLinkSource.h"
#include "jvlink/PresenceCheck.h"
#include "jvlink/ServiceDiscovery.h"

namespace {

namespace fs = std::filesystem;
using jvlink::JvLinkSource;
using Kind = jvlink::JvLinkSource::Kind;

// A choice is the word com, bridge or wine, optionally followed by a colon and a ProgID; without
// one, JVDTLab.JVLink is used. An unknown or empty word, an empty ProgID, a blank or other
// character outside the ProgID set, or a 40-character ProgID each give no value and a non-empty
// error.
TEST(JvLinkSource, ChoicesAreReadOrRefusedInWords) {
  struct Case {
    const char* text;
    bool valid;
    Kind kind;
    const char* progId;
  };
  const Case cases[] = {
      {"com", true, Kind::kComControl, "JVDTLab.JVLink"},
      {"com:Palisandro.StoredJVLink", true, Kind::kComControl, "Palisandro.StoredJVLink"},
      {"bridge", true, Kind::kBridge, "JVDTLab.JVLink"},
      {"bridge:Palisandro.StoredJVLink", true, Kind::kBridge, "Palisandro.StoredJVLink"},
      {"wine", true, Kind::kWineBridge, "JVDTLab.JVLink"},
      {"wine:JVDTLab.JVLink", true, Kind::kWineBridge, "JVDTLab.JVLink"},
      {"", false, Kind::kStoredService, ""},
      {"dcom:JVDTLab.JVLink", false, Kind::kStoredService, ""},
      {"com:", false, Kind::kStoredService, ""},
      {"com:JV Link", false, Kind::kStoredService, ""},            // a blank
      {"wine:JVDTLab.JVLink;rm", false, Kind::kStoredService, ""},  // not a ProgID character
      {"com:ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD", false, Kind::kStoredService, ""},  // 40
  };
  for (const Case& c : cases) {
    std::string error;
    const auto source = jvlink::ParseJvLinkSource(c.text, error);
    ASSERT_EQ(source.has_value(), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(source->kind, c.kind) << c.text;
      EXPECT_EQ(source->progId, c.progId) << c.text;
      EXPECT_TRUE(error.empty());
    } else {
      EXPECT_FALSE(error.empty()) << c.text;
    }
  }
}

// Both variables are cleared before and after each test, so values from the shell or from another
// test cannot steer the choice.
class ChooseJvLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testplatform::UnsetEnvironment(jvlink::kJvLinkEnvironmentVariable);
    testplatform::UnsetEnvironment(jvlink::kServiceDirEnvironmentVariable);
  }
  void TearDown() override { SetUp(); }

  // A folder counts as a service once it holds a service.conf file; any content will do.
  static fs::path MakeService(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "service.conf") << "# sample\n";
    return folder;
  }

  apptest::ScratchFolder app;
};

// Each step adds a source with higher priority and checks that it wins. The order is the JVLink
// folder beside the program, then the service-folder variable, then the choice variable, then the
// command-line choice. A command-line service folder beats all of them.
TEST_F(ChooseJvLinkTest, CommandLineThenEnvironmentThenServiceFolders) {
  const fs::path beside = MakeService(app.path() / "JVLink");
  const fs::path named = MakeService(app.path() / "named");
  const fs::path flagged = MakeService(app.path() / "flagged");

#ifdef _WIN32
  // On Windows the control is the default even with a folder beside the
  // program: loaded directly by a 32-bit program, through the bridge by a
  // 64-bit one.
  EXPECT_EQ(jvlink::ChooseJvLink(app.path()).source->kind,
            sizeof(void*) == 4 ? Kind::kComControl : Kind::kBridge);
#else
  EXPECT_EQ(jvlink::ChooseJvLink(app.path()).source->serviceDir, beside);
#endif
  testplatform::SetEnvironment(jvlink::kServiceDirEnvironmentVariable, io::PathText(named));
  EXPECT_EQ(jvlink::ChooseJvLink(app.path()).source->serviceDir, named);

  testplatform::SetEnvironment(jvlink::kJvLinkEnvironmentVariable, "wine:Palisandro.StoredJVLink");
  auto chosen = jvlink::ChooseJvLink(app.path());
  EXPECT_EQ(chosen.source->kind, Kind::kWineBridge);
  EXPECT_EQ(chosen.source->progId, "Palisandro.StoredJVLink");

  // The second member of the command-line pair is an optional service folder. With none given, the
  // command-line choice overrides the environment's.
  chosen = jvlink::ChooseJvLink(app.path(), {std::string("com"), std::nullopt});
  EXPECT_EQ(chosen.source->kind, Kind::kComControl);
  EXPECT_EQ(chosen.source->progId, "JVDTLab.JVLink");

  chosen = jvlink::ChooseJvLink(app.path(), {std::string("com"), flagged});
  EXPECT_EQ(chosen.source->kind, Kind::kStoredService);
  EXPECT_EQ(chosen.source->serviceDir, flagged);

  // A folder without service.conf is no service, whoever names it.
  chosen = jvlink::ChooseJvLink(app.path(), {std::nullopt, app.path() / "empty"});
  // No source with an empty error: a missing service is not treated as an unreadable choice.
  EXPECT_FALSE(chosen.source.has_value());
  EXPECT_TRUE(chosen.error.empty());
}

// An unparsable choice in the environment fails the presence check. The feedback gets exactly a
// beep and then a line naming the text, and the reason names it too.
TEST_F(ChooseJvLinkTest, AnUnreadableChoiceIsExplainedAtStartUp) {
  testplatform::SetEnvironment(jvlink::kJvLinkEnvironmentVariable, "excel");
  app::RecordingFeedback feedback;
  std::string why;
  EXPECT_FALSE(jvlink::CheckJvLinkPresent(app.path(), feedback, {}, &why).has_value());
  ASSERT_EQ(feedback.lines.size(), 2u);
  EXPECT_EQ(feedback.lines[0], "beep");
  EXPECT_NE(feedback.lines[1].find("excel"), std::string::npos);
  EXPECT_NE(why.find("excel"), std::string::npos);
}

#ifndef _WIN32
// Away from Windows, a com choice cannot load the control. The check beeps, informs with the
// standard missing message, and gives a reason mentioning Windows.
TEST_F(ChooseJvLinkTest, TheComControlOnLinuxGivesThePresenceMessageAndTheReason) {
  app::RecordingFeedback feedback;
  std::string why;
  EXPECT_FALSE(
      jvlink::CheckJvLinkPresent(app.path(), feedback, {std::string("com"), std::nullopt}, &why));
  EXPECT_EQ(feedback.lines,
            (std::vector<std::string>{"beep", std::string("inform: ") + jvlink::kJvLinkMissingMessage}));
  EXPECT_NE(why.find("Windows"), std::string::npos);
}
#endif

}  // namespace
