/*
 * Runs the JV-Link presence check against a scratch folder under the temp directory, with the
 * service-directory variable unset first. An empty folder must give no source, a beep and then the
 * install message. Outside Windows, a JVLink subfolder holding service.conf must be returned as a
 * stored service with no feedback at all. Each test clears its folder before and after.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/RecordingFeedback.h"
#include "jvlink/PresenceCheck.h"
#include "jvlink/ServiceDiscovery.h"
#include "TestPlatform.h"

namespace {

namespace fs = std::filesystem;

TEST(PresenceCheck, WithoutServiceBeepsExplainsAndGivesNothing) {
  const fs::path appDir = fs::temp_directory_path() / "presence-none";
  fs::remove_all(appDir);
  fs::create_directories(appDir);
  testplatform::UnsetEnvironment(jvlink::kServiceDirEnvironmentVariable);
  app::RecordingFeedback feedback;
  EXPECT_FALSE(jvlink::CheckJvLinkPresent(appDir, feedback).has_value());
  // Order counts: the beep is recorded before the message.
  EXPECT_EQ(feedback.lines,
            (std::vector<std::string>{
                "beep", "inform: JRA-VANのホームページより【JV-Link】を入手し、インストールしてください。"}));
  fs::remove_all(appDir);
}

#ifndef _WIN32  // on Windows the control is the default, whatever lies beside the program
TEST(PresenceCheck, ServiceBesideTheProgramIsFoundSilently) {
  const fs::path appDir = fs::temp_directory_path() / "presence-found";
  fs::remove_all(appDir);
  fs::create_directories(appDir / "JVLink");
  std::ofstream(appDir / "JVLink" / "service.conf") << "# sample\n";
  testplatform::UnsetEnvironment(jvlink::kServiceDirEnvironmentVariable);
  app::RecordingFeedback feedback;
  const auto found = jvlink::CheckJvLinkPresent(appDir, feedback);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->kind, jvlink::JvLinkSource::Kind::kStoredService);
  // Canonical paths on both sides let two spellings of the same folder compare equal.
  EXPECT_EQ(fs::canonical(found->serviceDir), fs::canonical(appDir / "JVLink"));
  EXPECT_TRUE(feedback.lines.empty());
  fs::remove_all(appDir);
}
#endif

}  // namespace
