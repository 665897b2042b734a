/*
 * Tests of app::AppPaths: where each application file lies beside a given directory, the developer
 * menu switched by a marker file, folder creation that can run again and reports an error without
 * crashing, and the directory of the running program.
 */
#include <gtest/gtest.h>

#include "AppTestFolder.h"
#include "app/AppPaths.h"

namespace {

TEST(AppPaths, FilesLieBesideTheDirectoryGivenWithoutTrailingSeparator) {
  // The trailing separator is dropped from the directory text, and every file path is built by
  // joining a fixed name to that directory.
  const app::AppPaths paths("/opt/palisandro/");
  // Paths compare element by element, so "\\" on Windows equals "/".
  EXPECT_EQ(std::filesystem::path(paths.DirectoryText()), "/opt/palisandro");
  EXPECT_EQ(paths.SettingsFile(), "/opt/palisandro/Vantelscope2.ini");
  EXPECT_EQ(paths.ErrorLogFile(), "/opt/palisandro/ErrorLog.txt");
  EXPECT_EQ(paths.DataFolder(), "/opt/palisandro/Data");
  EXPECT_EQ(paths.CsvFolder(), "/opt/palisandro/CSV");
  EXPECT_EQ(paths.HelpDocument(), "/opt/palisandro/Vantelscope2.pdf");
  EXPECT_EQ(paths.DeveloperMarkerFile(), "/opt/palisandro/WuqfTzfmnqoulhMWyPrdvggiuPwax.azo");
  // The root directory keeps its single separator rather than becoming empty.
  EXPECT_EQ(std::filesystem::path(app::AppPaths("/").DirectoryText()), "/");
}

TEST(AppPaths, DeveloperMenuFollowsTheMarkerFile) {
  apptest::ScratchFolder folder;
  const app::AppPaths paths(folder.path());
  // Before the marker file exists the menu stays off.
  EXPECT_FALSE(paths.DeveloperMenuEnabled());
  apptest::WriteBytes(paths.DeveloperMarkerFile(), "");  // an empty file is enough
  EXPECT_TRUE(paths.DeveloperMenuEnabled());
}

TEST(AppPaths, CreateFoldersMakesMissingOnesAndKeepsExistingOnes) {
  apptest::ScratchFolder folder;
  const app::AppPaths paths(folder.path());
  std::filesystem::create_directory(paths.DataFolder());
  apptest::WriteBytes(paths.DataFolder() / "kept.jvRA", "RA");

  ASSERT_TRUE(paths.CreateFolders().ok());
  EXPECT_TRUE(std::filesystem::is_directory(paths.CsvFolder()));
  EXPECT_EQ(apptest::ReadBytes(paths.DataFolder() / "kept.jvRA"), "RA");
  // A second call over folders that now exist still succeeds.
  EXPECT_TRUE(paths.CreateFolders().ok());

  // A file where a folder should be is an error, not a crash.
  apptest::WriteBytes(folder.path() / "plain", "x");
  const io::Status blocked = app::AppPaths(folder.path() / "plain").CreateFolders();
  EXPECT_FALSE(blocked.ok());
  EXPECT_FALSE(blocked.message().empty());
}

TEST(AppPaths, ExecutableDirectoryHoldsTheRunningProgram) {
  // The test binary's name differs between platforms only by the .exe suffix.
  const app::AppPaths paths = app::AppPaths::ForExecutable();
#ifdef _WIN32
  EXPECT_TRUE(std::filesystem::exists(paths.directory() / "core_tests.exe"));
#else
  EXPECT_TRUE(std::filesystem::exists(paths.directory() / "core_tests"));
#endif
}

}  // namespace
