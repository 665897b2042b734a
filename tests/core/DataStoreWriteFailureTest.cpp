// Write failures: a worded error naming the file and the reason, and every
// other file left as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "StoreTestRecords.h"
#include "acquire/DataStore.h"

namespace acquire {
namespace {

namespace fs = std::filesystem;
using namespace storetest;

// 2011-05-29, Tokyo, 2nd meeting, 12th day, race number.
std::string Key(std::string_view race) { return "201105290502" "12" + std::string(race); }

// Holds a status code and message as plain values so a result can be sent back from a child
// process. The default is Ok with an empty message.
struct Outcome {
  io::Status::Code code = io::Status::Code::Ok;
  std::string message;
};

// Runs the store operation where permissions really apply: root ignores a
// read-only folder, so as root it runs in a child process that has dropped to
// the unprivileged user "nobody".
Outcome RunUnprivileged(const std::function<io::Status()>& operation) {
  // When not running as root, permissions already apply, so the operation runs in this process.
  if (::geteuid() != 0) {
    const io::Status status = operation();
    return {status.code(), status.message()};
  }
  // The pipe carries the child's reply as the numeric code, a newline, then the message text.
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {io::Status::Code::IoError, "pipe"};
  const pid_t child = ::fork();
  // The child closes the read end and drops the group before the user, because after setuid it
  // could no longer change its group. It then runs the operation on its forked copy of the store,
  // so the parent's store is unchanged by it. It exits 0 only if the whole reply was written.
  if (child == 0) {
    ::close(pipeEnds[0]);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    const io::Status status = operation();
    const std::string reply = std::to_string(static_cast<int>(status.code())) + "\n" +
                              status.message();
    const ssize_t written = ::write(pipeEnds[1], reply.data(), reply.size());
    ::_exit(written == static_cast<ssize_t>(reply.size()) ? 0 : 4);
  }
  ::close(pipeEnds[1]);
  // The parent has already closed its write end, so read returns 0 once the child exits and the
  // loop collects the whole reply.
  std::string reply;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) reply.append(buffer, n);
  ::close(pipeEnds[0]);
  int exitStatus = 0;
  ::waitpid(child, &exitStatus, 0);
  // An abnormal exit, a nonzero exit code (a failed drop or a short write) or a reply without the
  // newline is reported as IoError "child failed" instead of being parsed.
  if (!WIFEXITED(exitStatus) || WEXITSTATUS(exitStatus) != 0 || reply.find('\n') == reply.npos) {
    return {io::Status::Code::IoError, "child failed"};
  }
  // Everything before the first newline goes through stoi and becomes the code; everything after
  // it, including any further newlines, is the message.
  const size_t split = reply.find('\n');
  return {static_cast<io::Status::Code>(std::stoi(reply.substr(0, split))),
          reply.substr(split + 1)};
}

TEST(DataStoreWriteFailureTest, ReadOnlyDataFolderGivesAWordedErrorAndTouchesNothing) {
  TempFolder temp;
  DataStore store{DataFolder(temp.data())};
  const fs::path raceFile = *store.folder().DayFile("20110529", ".jvRA");
  ASSERT_TRUE(store.StoreKeyedLine(raceFile, MakeRace("1", Key("01")), Normalise::None).ok());
  const std::string before = ReadBytes(raceFile);
  // Takes write permission off the data folder for everyone, so no entry in it can be created,
  // removed or renamed.
  fs::permissions(temp.data(), fs::perms::owner_write | fs::perms::group_write |
                  fs::perms::others_write, fs::perm_options::remove);

  const Outcome update = RunUnprivileged([&] {
    return store.StoreKeyedLine(raceFile, MakeRace("1", Key("02")), Normalise::None);
  });
  // The message must name the day race file and contain the system's wording for EACCES.
  EXPECT_EQ(update.code, io::Status::Code::IoError);
  EXPECT_NE(update.message.find("2011年05月29日.jvRA"), std::string::npos) << update.message;
  EXPECT_NE(update.message.find(std::strerror(EACCES)), std::string::npos) << update.message;

  const Outcome created = RunUnprivileged([&] {
    return store.StoreHorseSlot(*store.folder().HorseFile("20110529", "05"),
                                MakeHorse("1", Key("01"), "01"), true);
  });
  // Creating a missing horse file fails too, and the message names the course's horse file.
  EXPECT_EQ(created.code, io::Status::Code::IoError);
  EXPECT_NE(created.message.find("東京.jvSEr"), std::string::npos) << created.message;

  const Outcome odds = RunUnprivileged([&] {
    return store.SaveRaceOdds({StoredLine(MakeRecord(KeibaFunc::kO1, "0", Key("01")))}, ".jvO1");
  });
  EXPECT_EQ(odds.code, io::Status::Code::IoError);
  EXPECT_NE(odds.message.find("20110529"), std::string::npos) << odds.message;

  // After all three failures the race file keeps its bytes, and the sandbox holds only that file,
  // with no partial or temporary files left.
  EXPECT_EQ(ReadBytes(raceFile), before);
  EXPECT_EQ(FilesUnder(temp.sandbox()), std::vector<std::string>{"Data/2011年05月29日.jvRA"});
}

TEST(DataStoreWriteFailureTest, DataFolderThatCannotBeCreatedIsNamed) {
  TempFolder temp;
  // A regular file stands where the data folder should be, so the store cannot create the folder,
  // and the error must contain the folder's path.
  fs::remove(temp.data());
  WriteBytes(temp.data(), "a file where the folder should be");
  DataStore store{DataFolder(temp.data())};
  const io::Status status = store.StoreKeyedLine(*store.folder().DayFile("20110529", ".jvHR"),
                                                 MakeRecord(KeibaFunc::kHR, "1", Key("01")),
                                                 Normalise::None);
  EXPECT_EQ(status.code(), io::Status::Code::IoError);
  EXPECT_NE(status.message().find(temp.data().string()), std::string::npos) << status.message();
}

TEST(DataStoreWriteFailureTest, FailedFlushKeepsTheUnwrittenFilesForTheNextOne) {
  TempFolder temp;
  DataStore store{DataFolder(temp.data())};
  store.SetWriteBack(true);
  const fs::path payouts = *store.folder().DayFile("20110529", ".jvHR");
  const fs::path races = *store.folder().DayFile("20110529", ".jvRA");
  const std::string payout = MakeRecord(KeibaFunc::kHR, "1", Key("01"));
  const std::string race = MakeRace("1", Key("01"));
  ASSERT_TRUE(store.StoreKeyedLine(payouts, payout, Normalise::None).ok());
  ASSERT_TRUE(store.StoreKeyedLine(races, race, Normalise::None).ok());
  // A folder in the payout file's place: it cannot be replaced by a file.
  fs::create_directory(payouts);

  // The payout file cannot be written, so Flush fails naming it. Both files stay held, and the
  // race file has not reached the disk.
  const io::Status failed = store.Flush();
  EXPECT_EQ(failed.code(), io::Status::Code::IoError);
  EXPECT_NE(failed.message().find("2011年05月29日.jvHR"), std::string::npos) << failed.message();
  EXPECT_EQ(store.HeldFileCount(), 2u);
  EXPECT_FALSE(fs::exists(races));

  // Once the blocking folder is removed, a second Flush writes both held files with the stored
  // bytes and empties the hold.
  fs::remove(payouts);
  ASSERT_TRUE(store.Flush().ok());
  EXPECT_EQ(store.HeldFileCount(), 0u);
  EXPECT_EQ(ReadBytes(payouts), payout);
  EXPECT_EQ(ReadBytes(races), race);
}

}  // namespace
}  // namespace acquire
