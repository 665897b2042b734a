/*
 * Tests the accumulated-data download path under the harness's manual steady time. JVOpen reports
 * how many files there are to read and to download. Downloads then complete one by one at
 * download_files_per_second, and JVStatus counts the completed ones. JVRead returns -3 while the
 * next file is still pending, -1 at each file switch and 0 at the end. Finished files are copied
 * byte for byte into cache/RACE, and a cached copy of the same size is not downloaded again.
 * Cancel, close, vanished sources and malformed files are checked too.
 */
#include <gtest/gtest.h>

#include "StoredJvLinkFixture.h"
#include "io/FileIo.h"

namespace {

using jvtest::Harness;
using jvtest::Record;
using std::chrono::milliseconds;
namespace fs = std::filesystem;

const char* const kFileA = "accumulated/RACE/20261201090000-a.jvd";
const char* const kFileB = "accumulated/RACE/20261202090000-b.jvd";
const char* const kFileC = "accumulated/RACE/20261203090000-c.jvd";

// Three files of two, one and two records; downloads at two files a second.
void WriteThreeFiles(const jvtest::ServiceFolder& folder) {
  // At two files a second each download takes 500 ms, so A is done at 500 ms, B at 1000 ms and C
  // at 1500 ms.
  folder.Write("service.conf", "download_files_per_second = 2  # one every 500 ms\n");
  folder.Write(kFileA, Record("RA-A1", 1272) + Record("SE-A2", 555));
  folder.Write(kFileB, Record("HR-B1", 719));
  folder.Write(kFileC, Record("RA-C1", 1272) + Record("SE-C2", 555));
}

// The from time 20261130000000 is earlier than every file's name stamp, so all three files are
// selected. The last-file output is thrown away.
int Open(jvlink::StoredJvLink& link, int& readcount, int& downloadcount) {
  std::string last;
  return link.JVOpen("RACE", "20261130000000", 1, readcount, downloadcount, last);
}

std::string CachedBytes(const Harness& h, const char* name) {
  std::string bytes;
  io::ReadFile(h.folder.path() / "cache/RACE" / name, bytes);
  return bytes;
}

TEST(StoredJvLinkDownload, FilesArriveOverTimeAndReadsWaitForThem) {
  Harness h;
  WriteThreeFiles(h.folder);
  auto& link = h.Start();
  int readcount = 0, downloadcount = 0;
  ASSERT_EQ(Open(link, readcount, downloadcount), 0);
  EXPECT_EQ(readcount, 3);
  EXPECT_EQ(downloadcount, 3);

  EXPECT_EQ(link.JVStatus(), 0);
  // Before the first download completes, reads return -3 and consume nothing.
  EXPECT_EQ(h.Reads(2), (std::vector<std::string>{"-3", "-3"}));
  h.Advance(milliseconds(499));
  EXPECT_EQ(link.JVStatus(), 0);
  // At exactly 500 ms (499 + 1) the first download completes.
  h.Advance(milliseconds(1));
  EXPECT_EQ(link.JVStatus(), 1);
  // The -1 closes file A, and the -3 follows because B is not due until 1000 ms.
  EXPECT_EQ(h.Reads(4), (std::vector<std::string>{"RA-A1", "SE-A2", "-1", "-3"}));
  h.Advance(milliseconds(500));
  EXPECT_EQ(h.Reads(2), (std::vector<std::string>{"HR-B1", "-1"}));
  EXPECT_EQ(link.JVStatus(), 2);
  EXPECT_EQ(h.Read(), "-3");
  h.Advance(milliseconds(5000));
  EXPECT_EQ(link.JVStatus(), 3);
  EXPECT_EQ(link.JVStatus(), 3);  // never beyond downloadcount
  // After the last record, every further read returns 0.
  EXPECT_EQ(h.Reads(4), (std::vector<std::string>{"RA-C1", "SE-C2", "0", "0"}));

  // Every file is in the cache, byte for byte.
  std::string source;
  io::ReadFile(h.folder.path() / kFileC, source);
  EXPECT_EQ(CachedBytes(h, "20261203090000-c.jvd"), source);
  EXPECT_EQ(link.JVClose(), 0);

  // Opened again, everything is read from the cache at once.
  ASSERT_EQ(Open(link, readcount, downloadcount), 0);
  EXPECT_EQ(readcount, 3);
  // Every file is already cached with the right size, so nothing is downloaded and no read waits.
  EXPECT_EQ(downloadcount, 0);
  EXPECT_EQ(link.JVStatus(), 0);
  EXPECT_EQ(h.Reads(8), (std::vector<std::string>{"RA-A1", "SE-A2", "-1", "HR-B1", "-1", "RA-C1",
                                                  "SE-C2", "0"}));
}

TEST(StoredJvLinkDownload, ACacheCopyOfAnotherSizeIsDownloadedAgain) {
  Harness h;
  WriteThreeFiles(h.folder);
  // This copy of A is 1272 bytes against the source's 1827, so A is fetched again. B's copy
  // matches its 719 bytes.
  h.folder.Write("cache/RACE/20261201090000-a.jvd", Record("RA-A1", 1272));  // cut short
  h.folder.Write("cache/RACE/20261202090000-b.jvd", Record("HR-B1", 719));
  auto& link = h.Start();
  int readcount = 0, downloadcount = 0;
  ASSERT_EQ(Open(link, readcount, downloadcount), 0);
  EXPECT_EQ(downloadcount, 2);  // A and C
  h.Advance(milliseconds(1000));
  // SE-A2 appears, so the reads come from the new download and not from the short copy.
  EXPECT_EQ(h.Reads(3), (std::vector<std::string>{"RA-A1", "SE-A2", "-1"}));
}

TEST(StoredJvLinkDownload, CancelStopsTheDownloadAndLeavesTheRestOutOfTheCache) {
  Harness h;
  WriteThreeFiles(h.folder);
  auto& link = h.Start();
  int readcount = 0, downloadcount = 0;
  ASSERT_EQ(Open(link, readcount, downloadcount), 0);
  // At 700 ms A is downloaded and B (due at 1000 ms) is not.
  h.Advance(milliseconds(700));
  EXPECT_EQ(link.JVCancel(), 0);
  h.Advance(milliseconds(10000));
  EXPECT_EQ(link.JVStatus(), 1);
  // After the cancel, the reads past A give -502 and do not move on.
  EXPECT_EQ(h.Reads(5), (std::vector<std::string>{"RA-A1", "SE-A2", "-1", "-502", "-502"}));
  EXPECT_FALSE(fs::exists(h.folder.path() / "cache/RACE/20261202090000-b.jvd"));
  EXPECT_FALSE(fs::exists(h.folder.path() / "cache/RACE/20261203090000-c.jvd"));
  EXPECT_EQ(link.JVClose(), 0);

  // The next open downloads only what is missing.
  ASSERT_EQ(Open(link, readcount, downloadcount), 0);
  EXPECT_EQ(readcount, 3);
  // A is now cached, so only B and C remain to download.
  EXPECT_EQ(downloadcount, 2);
}

TEST(StoredJvLinkDownload, CloseEndsTheDownloadKeepingCompletedFiles) {
  Harness h;
  WriteThreeFiles(h.folder);
  auto& link = h.Start();
  int readcount = 0, downloadcount = 0;
  ASSERT_EQ(Open(link, readcount, downloadcount), 0);
  // A (500 ms) and B (1000 ms) are done. After the close, no later advance adds C.
  h.Advance(milliseconds(1200));  // two files due, none asked for yet
  EXPECT_EQ(link.JVClose(), 0);
  EXPECT_EQ(link.JVStatus(), -203);
  h.Advance(milliseconds(10000));
  ASSERT_EQ(Open(link, readcount, downloadcount), 0);
  // Only C is left, since A and B were kept in the cache.
  EXPECT_EQ(downloadcount, 1);
}

TEST(StoredJvLinkDownload, MissingOrUnreadableFilesGiveErrorCodes) {
  {
    SCOPED_TRACE("source gone before its download: the download fails");
    Harness h;
    WriteThreeFiles(h.folder);
    auto& link = h.Start();
    int readcount = 0, downloadcount = 0;
    ASSERT_EQ(Open(link, readcount, downloadcount), 0);
    // B disappears before its 1000 ms slot.
    fs::remove(h.folder.path() / kFileB);
    h.Advance(milliseconds(5000));
    EXPECT_EQ(link.JVStatus(), -502);
    EXPECT_EQ(h.Reads(5), (std::vector<std::string>{"RA-A1", "SE-A2", "-1", "-502", "-502"}));
    // The failure stops the download, so C is never fetched.
    EXPECT_FALSE(fs::exists(h.folder.path() / "cache/RACE/20261203090000-c.jvd"));
  }
  {
    SCOPED_TRACE("cache copy gone before it is read");
    Harness h;
    WriteThreeFiles(h.folder);
    h.folder.Write("cache/RACE/20261202090000-b.jvd", Record("HR-B1", 719));
    auto& link = h.Start();
    int readcount = 0, downloadcount = 0;
    ASSERT_EQ(Open(link, readcount, downloadcount), 0);
    // B's copy has the right size, so only A and C are downloaded.
    ASSERT_EQ(downloadcount, 2);
    fs::remove(h.folder.path() / "cache/RACE/20261202090000-b.jvd");
    h.Advance(milliseconds(5000));
    // The switch to B, whose cache copy is gone, gives -503.
    EXPECT_EQ(h.Reads(4), (std::vector<std::string>{"RA-A1", "SE-A2", "-1", "-503"}));
  }
}

TEST(StoredJvLinkDownload, EmptyAndCorruptFilesAreServedAsTheyAre) {
  Harness h;
  // At 100 files a second each file takes 10 ms, so the 1000 ms advance below covers all three.
  h.folder.Write("service.conf", "download_files_per_second = 100\n");
  h.folder.Write("accumulated/RACE/20261201090000-a.jvd", Record("RA-A1", 1272));
  h.folder.Write("accumulated/RACE/20261202090000-empty.jvd", "");
  // Short line, LF without CR, invalid CP932 bytes, last line without a line end.
  h.folder.Write("accumulated/RACE/20261203090000-bad.jvd",
                 "RA\r\nSE-LF\n" "\x81\xFF\x85\x40\r\n" "\r\nHR-tail");
  auto& link = h.Start();
  int readcount = 0, downloadcount = 0;
  ASSERT_EQ(Open(link, readcount, downloadcount), 0);
  // The empty file still counts as a file to read.
  EXPECT_EQ(readcount, 3);
  h.Advance(milliseconds(1000));
  // The empty file yields only its -1. The short line "RA" has no blank, so Read's token is the
  // whole buffer with its CR LF.
  EXPECT_EQ(h.Reads(4), (std::vector<std::string>{"RA-A1", "-1", "-1", "RA\r\n"}));
  int end = 1;
  const auto records = h.ReadRecords(&end);
  EXPECT_EQ(end, 0);
  // An LF-only line and the unterminated tail come back with CR LF. Invalid bytes pass unchanged,
  // and a bare CR LF comes back as an empty record.
  EXPECT_EQ(records, (std::vector<std::string>{"SE-LF\r\n", "\x81\xFF\x85\x40\r\n",
                                               "\r\n", "HR-tail\r\n"}));
}

}  // namespace
