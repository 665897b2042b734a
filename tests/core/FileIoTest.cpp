/*
 * Checks the file helpers on real files. ReadFile must tell a missing file apart from other
 * failures, and WriteFileAtomic must replace a whole file and leave nothing else behind. A failed
 * write must name its path and leave other files alone. Japanese names must pass through
 * PathFromUtf8 and PathText unchanged, and lines split on CR LF or LF and join with CR LF.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "io/FileIo.h"

namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and test name give each test its own folder; removing it first clears whatever an
    // earlier run with the same seed left behind.
    dir_ = fs::temp_directory_path() /
           ("fileio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(FileIoTest, MissingFileIsNotFoundAndFolderIsAnError) {
  std::string bytes = "old";
  EXPECT_TRUE(io::ReadFile(dir_ / "none.txt", bytes).IsNotFound());
  // The old contents are cleared even when the file is missing.
  EXPECT_TRUE(bytes.empty());
  const io::Status folder = io::ReadFile(dir_, bytes);
  EXPECT_FALSE(folder.ok());
  EXPECT_FALSE(folder.IsNotFound());
}

TEST_F(FileIoTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
  const fs::path file = dir_ / "day.txt";
  ASSERT_TRUE(io::WriteFileAtomic(file, "first\r\n").ok());
  ASSERT_TRUE(io::WriteFileAtomic(file, "second\r\n").ok());
  std::string bytes;
  ASSERT_TRUE(io::ReadFile(file, bytes).ok());
  EXPECT_EQ(bytes, "second\r\n");
  // Exactly one entry: whatever the replace used on the way is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIoTest, FailedWriteKeepsTheOldFile) {
  const fs::path file = dir_ / "keep.txt";
  ASSERT_TRUE(io::WriteFileAtomic(file, "kept").ok());
  // The parent folder does not exist, so the write must fail, and its message must name that
  // folder.
  const io::Status status = io::WriteFileAtomic(dir_ / "missing-folder" / "x.txt", "x");
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("missing-folder"), std::string::npos);
  std::string bytes;
  ASSERT_TRUE(io::ReadFile(file, bytes).ok());
  EXPECT_EQ(bytes, "kept");
}

// Windows keeps names in UTF-16: a day file named in UTF-8 must arrive there
// as the same characters, be replaced in place and be listed back as UTF-8.
TEST_F(FileIoTest, JapaneseFileNamesSurviveTheWayThroughTheSystem) {
  const std::string name = "2011年05月29日東京.jvSEr";
  const fs::path file = dir_ / io::PathFromUtf8("Data") / io::PathFromUtf8(name);
  fs::create_directories(file.parent_path());
  ASSERT_TRUE(io::WriteFileAtomic(file, "first\r\n").ok());
  ASSERT_TRUE(io::WriteFileAtomic(file, "second\r\n").ok());

  std::vector<std::string> listed;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    listed.push_back(io::PathText(entry.path().filename()));
  }
  EXPECT_EQ(listed, std::vector<std::string>{name});
  std::string bytes;
  ASSERT_TRUE(io::ReadFile(file, bytes).ok());
  EXPECT_EQ(bytes, "second\r\n");
  EXPECT_EQ(io::PathText(file.filename()), name);
}

TEST(FileIoLines, SplitAndJoin) {
  EXPECT_EQ(io::SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  // A final line end adds no empty line, but an empty line before it is kept, so the join below
  // gives the same bytes back.
  EXPECT_EQ(io::SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(io::SplitLines("").empty());
  EXPECT_EQ(io::JoinLinesCrLf({"a", ""}), "a\r\n\r\n");
}

}  // namespace
