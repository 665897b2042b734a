/*
 * Checks how the service reads its settings text and where it looks for its service folder. The
 * parse test feeds ParseServiceConfig good, odd and bad lines, and expects each bad line to keep
 * the defaults and leave one problem. Another test puts a directory where service.conf should be,
 * and expects the service still to start with one problem and serve realtime data. The discovery
 * test drives FindService through the environment variable and a JVLink folder beside the program
 * folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "StoredJvLinkFixture.h"
#include "jvlink/ServiceConfig.h"
#include "jvlink/ServiceDiscovery.h"
#include "TestPlatform.h"
#include "io/FileIo.h"

namespace {

namespace fs = std::filesystem;

TEST(StoredJvLinkConfig, ReadsSettingsAndKeepsDefaultsForBadValues) {
  const auto config = jvlink::ParseServiceConfig(
      "# sample service\r\n"
      "download_files_per_second = 2.5   # slow\r\n"
      "live_day = 20261212\r\n"
      "live_day=20261213\r\n"
      "colour = blue\r\n"
      "\r\n"
      "fault = JVClose=-201@call:1\r\n");
  // Spaces around "=" and a trailing "#" comment do not affect the value.
  EXPECT_DOUBLE_EQ(config.downloadFilesPerSecond, 2.5);
  // Repeated live_day lines add up into one set instead of replacing each other.
  EXPECT_EQ(config.liveDays, (std::set<std::string>{"20261212", "20261213"}));
  EXPECT_EQ(config.faultEntries, (std::vector<std::string>{"JVClose=-201@call:1"}));
  // The unknown key colour and the blank line raise no problem.
  EXPECT_TRUE(config.problems.empty());

  // Each of these is parsed on its own, so its problem is reported against the first line: a zero,
  // negative, non-numeric, partly numeric, infinite or empty rate, a date with dashes or an
  // impossible day, and a line without "=".
  const char* const bad[] = {
      "download_files_per_second = 0",   "download_files_per_second = -3",
      "download_files_per_second = fast", "download_files_per_second = 5x",
      "download_files_per_second = inf",  "download_files_per_second =",
      "live_day = 2026-12-12",            "live_day = 20261232",
      "just some words",
  };
  for (const char* line : bad) {
    const auto parsed = jvlink::ParseServiceConfig(line);
    // 20.0 is the default rate, and it stays when the setting is refused.
    EXPECT_DOUBLE_EQ(parsed.downloadFilesPerSecond, 20.0) << line;
    EXPECT_TRUE(parsed.liveDays.empty()) << line;
    ASSERT_EQ(parsed.problems.size(), 1u) << line;
    EXPECT_NE(parsed.problems[0].find("1行目"), std::string::npos) << parsed.problems[0];
  }
}

TEST(StoredJvLinkConfig, AnUnreadableServiceConfLeavesAWorkingService) {
  jvtest::Harness h;
  // A directory named service.conf cannot be read as the settings file.
  fs::remove(h.folder.path() / "service.conf");
  fs::create_directories(h.folder.path() / "service.conf");
  h.folder.Write("realtime/0B13/20261212.jvd", jvtest::Record("DM1", 303));
  auto& link = h.Start();
  EXPECT_EQ(link.ConfigProblems().size(), 1u);
  ASSERT_EQ(link.JVRTOpen("0B13", "20261212"), 0);
  EXPECT_EQ(h.Read(), "DM1");
}

TEST(StoredJvLinkDiscovery, EnvironmentFirstThenBesideTheProgram) {
  jvtest::ServiceFolder named;
  jvtest::ServiceFolder app;
  const fs::path beside = app.path() / "JVLink";
  // Sets the variable, or removes it for nullopt, looks up from app's folder and then always
  // removes it again, so no later lookup or test sees it.
  const auto find = [&](std::optional<std::string> env) {
    if (env) {
      testplatform::SetEnvironment(jvlink::kServiceDirEnvironmentVariable, *env);
    } else {
      testplatform::UnsetEnvironment(jvlink::kServiceDirEnvironmentVariable);
    }
    auto found = jvlink::FindService(app.path());
    testplatform::UnsetEnvironment(jvlink::kServiceDirEnvironmentVariable);
    return found;
  };

  EXPECT_EQ(find(std::nullopt), std::nullopt);
  fs::create_directories(beside);
  EXPECT_EQ(find(std::nullopt), std::nullopt);  // a folder without service.conf does not count
  app.Write("JVLink/service.conf", "");
  EXPECT_EQ(find(std::nullopt), beside);
  EXPECT_EQ(find(io::PathText(named.path())), named.path());
  // An empty variable falls back to the folder beside the program.
  EXPECT_EQ(find(""), beside);
  const fs::path noService = named.path() / "empty";
  fs::create_directories(noService);
  // A named folder without service.conf also falls back.
  EXPECT_EQ(find(io::PathText(noService)), beside);
  fs::remove(beside / "service.conf");
  fs::create_directories(beside / "service.conf");  // a folder of that name is no service
  EXPECT_EQ(find(io::PathText(noService)), std::nullopt);
}

}  // namespace
