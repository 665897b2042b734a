#pragma once
// The store operations of the data folder. Every JV-Data record the program
// keeps is one line of a day file or an odds file; the file names and the line
// positions are the index. Records are handed in as delivered (CP932 bytes,
// ending in CR LF); the stored line is the record without its CR LF.
//
// Write-back: a long acquisition must not rewrite a day file once per record.
// With write-back on, files are loaded once, changed in memory and written by
// Flush(); the bytes written are exactly those that storing record by record
// would have left on disk.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "acquire/DataFolder.h"
#include "io/Status.h"

namespace acquire {

enum class Normalise {
  None,               // the record is stored as it came
  ClearKindAndDate,   // positions 3-11 become "000000000"
};

class DataStore {
 public:
  explicit DataStore(DataFolder folder);
  ~DataStore();
  DataStore(const DataStore&) = delete;
  DataStore& operator=(const DataStore&) = delete;

  const DataFolder& folder() const { return folder_; }

  // Keyed by race key (positions 12-27): replaces the first line with the same
  // key or appends; sorts the lines as text; drops a blank first line of RA,
  // TM and DM files.
  io::Status StoreKeyedLine(const std::filesystem::path& file, std::string_view record,
                            Normalise normalise);
  // Puts the record at line (race - 1) * 18 + (horse - 1) of a 216-line file.
  // A missing file is created (216 lines of 553 blanks) only when allowed;
  // otherwise nothing is written and *stored (if given) becomes false.
  io::Status StoreHorseSlot(const std::filesystem::path& file, std::string_view record,
                            bool createIfMissing, bool* stored = nullptr);
  // The file becomes exactly this one line.
  io::Status StoreSingleLine(const std::filesystem::path& file, std::string_view record);
  // Replaces the race's odds file with the collected lines (already without
  // CR LF), sorted as text. An empty list leaves the stored file as it is.
  io::Status SaveRaceOdds(std::vector<std::string> lines, std::string_view extension);

  // True when the file exists on disk or is held in memory.
  bool Exists(const std::filesystem::path& file) const;

  // Write-back mode (off by default). Single-line files and odds files are
  // written at once in either mode. Turning write-back off writes nothing by
  // itself: held files are written by Flush() or by the next store into them.
  void SetWriteBack(bool on);
  // Writes every file changed in memory and forgets them. On the first failure
  // the remaining files stay in memory and the failure is returned.
  io::Status Flush();
  // Number of files held in memory, waiting for Flush().
  size_t HeldFileCount() const { return held_.size(); }

 private:
  struct HeldFile {
    std::vector<std::string> lines;
    bool changed = false;
  };
  // The file's lines, from memory or from disk (a missing file gives no lines
  // and existed = false); a file read from disk is tidied for its type.
  io::Status Load(const std::filesystem::path& file, HeldFile*& held, bool& existed);
  // After a change: kept in memory with write-back, otherwise written now.
  io::Status Commit(const std::filesystem::path& file, HeldFile& held);
  io::Status Save(const std::filesystem::path& file, const std::vector<std::string>& lines);
  // Refuses a path that is not a file directly inside the data folder.
  io::Status CheckPlace(const std::filesystem::path& file) const;

  DataFolder folder_;
  bool writeBack_ = false;
  std::map<std::filesystem::path, HeldFile> held_;
};

}  // namespace acquire
