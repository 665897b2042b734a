/*
 * Keeps the data folder's record files. Each store call checks the record, the target path and the
 * file type. It then loads the file into held_, a map keyed by the normalised path, changes the
 * lines in memory and commits them. Commit writes at once unless write-back is on; with write-back
 * it only marks the file changed, and Flush, which the destructor also runs, writes every changed
 * file and empties held_. Files read from disk are tidied so that lines of the wrong length never
 * reach the fixed-size readers. Whole-file writes drop any held copy of the same path and write
 * directly.
 */
#include "acquire/DataStore.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "acquire/RecordCheck.h"
#include "io/FileIo.h"
#include "keiba/RecordField.h"
#include "keiba/RecordTypes.h"

namespace acquire {

namespace fs = std::filesystem;

namespace {

// Twelve races of eighteen horses give 216 slots. Race 3, horse 5 sits at index (3-1)*18 + (5-1) =
// 40.
constexpr int kHorseSlots = 12 * 18;
constexpr int kRacesPerFile = 12;
constexpr int kHorsesPerRace = 18;

// The record type a file holds, from its extension; null for anything else.
const KeibaFunc::RecordType* TypeOfFile(const fs::path& file) {
  // ".jvSEr" is six characters, so it is matched first; any other extension must be ".jv" plus a
  // two-character record id, such as ".jvRA" for kRA.
  const std::string extension = file.extension().string();
  if (extension == ".jvSEr") return &KeibaFunc::kSE;
  if (extension.size() != 5 || extension.compare(0, 3, ".jv") != 0) return nullptr;
  for (const auto& type : KeibaFunc::kAllRecordTypes) {
    if (extension.compare(3, 2, type.id) == 0) return &type;
  }
  return nullptr;
}

// Only RA, TM and DM files lose a blank first line after sorting.
bool DropsBlankFirstLine(const KeibaFunc::RecordType* type) {
  if (type == nullptr) return false;
  return type->id == KeibaFunc::kRA.id || type->id == KeibaFunc::kTM.id ||
         type->id == KeibaFunc::kDM.id;
}

// Blank after trimming spaces and control characters.
bool IsBlank(std::string_view line) {
  // Every byte at or below 0x20 counts as blank, so a line of spaces or control characters
  // qualifies, and so does an empty line.
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

std::string BlankSlot() { return std::string(KeibaFunc::StoredLineLength(KeibaFunc::kSE), ' '); }

// A file read from disk may hold lines that are not records of its type (a
// truncated write by another program, an edited file). Such a line would
// shift every later record for the readers that read the file as fixed-size
// records, so it goes; the good lines all stay. A horse file keeps its 216
// slots in place: a bad slot becomes blank and missing slots are added.
void Tidy(const KeibaFunc::RecordType* type, std::vector<std::string>& lines) {
  if (type == nullptr) return;
  const size_t length = static_cast<size_t>(KeibaFunc::StoredLineLength(*type));
  if (type->id == KeibaFunc::kSE.id) {
    // A short horse file is padded to 216 blank slots. Only the first 216 lines are checked; any
    // beyond them are left as they are.
    if (lines.size() < static_cast<size_t>(kHorseSlots)) lines.resize(kHorseSlots, BlankSlot());
    for (int i = 0; i < kHorseSlots; ++i) {
      if (lines[i].size() != length) lines[i] = BlankSlot();
    }
    return;
  }
  // For other types, every line of the wrong length is removed, empty lines included, and the good
  // lines keep their order.
  std::erase_if(lines, [length](const std::string& line) { return line.size() != length; });
}

// A record goes only into a file of its own type: another type's line would
// have the wrong length for the file's readers.
io::Status CheckFileType(const fs::path& file, std::string_view record) {
  const KeibaFunc::RecordType* type = TypeOfFile(file);
  // A file with an unknown extension has no type to check against, so any record passes; the
  // record's first two characters are its id.
  if (type == nullptr || record.substr(0, 2) == type->id) return io::Status::Ok();
  return io::Status::InvalidArgument(std::string(record.substr(0, 2)) + " レコードは " +
                                     io::PathText(file.filename()) + " に保存できません。");
}

fs::path Normal(const fs::path& path) {
  fs::path normal = path.lexically_normal();
  // A path written with a trailing separator, such as "a/b/", normalises to "a/b", so held_ keys
  // and CheckPlace compare the same path however it was written.
  if (!normal.has_filename() && normal.has_parent_path()) normal = normal.parent_path();
  return normal;
}

std::string WithoutLineEnd(std::string_view record) {
  // Drops the record's last two bytes, its line end. The callers run CheckRecord first.
  return std::string(record.substr(0, record.size() - 2));
}

io::Status CreateFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return io::Status::Ok();
  // create_directories also makes any missing parent folders; an existing folder returns before
  // this call.
  fs::create_directories(folder, ec);
  if (ec) {
    return io::Status::IoError(io::PathText(folder) + " フォルダを作成できません: " + ec.message());
  }
  return io::Status::Ok();
}

}  // namespace

DataStore::DataStore(DataFolder folder) : folder_(std::move(folder)) {}

// Acquisitions flush themselves and report failures; this only keeps records
// held in memory from being lost when one forgets to.
DataStore::~DataStore() { Flush(); }

io::Status DataStore::StoreKeyedLine(const fs::path& file, std::string_view record,
                                     Normalise normalise) {
  if (io::Status status = CheckRecord(record); !status.ok()) return status;
  if (io::Status status = CheckPlace(file); !status.ok()) return status;
  if (io::Status status = CheckFileType(file, record); !status.ok()) return status;
  std::string line = WithoutLineEnd(record);
  // Columns 2 to 10 become zeros, so the stored line does not keep those columns of the incoming
  // record.
  if (normalise == Normalise::ClearKindAndDate) line.replace(2, 9, "000000000");

  HeldFile* held = nullptr;
  bool existed = false;
  if (io::Status status = Load(file, held, existed); !status.ok()) return status;
  std::vector<std::string>& lines = held->lines;
  // The 16-character key at column 12 identifies the record. The first held line with the same key
  // is replaced; if there is none, the line is added.
  const std::string_view key = KeibaFunc::FieldAt(line, 12, 16);
  auto same = std::find_if(lines.begin(), lines.end(), [key](const std::string& other) {
    return KeibaFunc::FieldAt(other, 12, 16) == key;
  });
  if (same != lines.end()) {
    *same = std::move(line);
  } else {
    lines.push_back(std::move(line));
  }
  // The whole file is re-sorted on every store, so its order does not depend on the order records
  // arrive in.
  std::sort(lines.begin(), lines.end());
  // A line of spaces sorts below lines beginning with letters, so a blank line ends up first and
  // is removed here. At most one blank line is removed.
  if (DropsBlankFirstLine(TypeOfFile(file)) && !lines.empty() && IsBlank(lines.front())) {
    lines.erase(lines.begin());
  }
  return Commit(file, *held);
}

io::Status DataStore::StoreHorseSlot(const fs::path& file, std::string_view record,
                                     bool createIfMissing, bool* stored) {
  // *stored stays false on every early return and becomes true only when Commit succeeds.
  if (stored != nullptr) *stored = false;
  if (io::Status status = CheckRecord(record); !status.ok()) return status;
  if (record.substr(0, 2) != KeibaFunc::kSE.id) {
    return io::Status::InvalidArgument("馬毎ファイルには SE レコードだけを保存します。");
  }
  if (io::Status status = CheckPlace(file); !status.ok()) return status;
  if (io::Status status = CheckFileType(file, record); !status.ok()) return status;
  const int race = KeibaFunc::LeadingInteger(KeibaFunc::FieldAt(record, 26, 2));
  const int horse = KeibaFunc::LeadingInteger(KeibaFunc::FieldAt(record, 29, 2));
  // A race of 13 or a horse number of 0 has no slot and is refused with a message.
  if (race < 1 || race > kRacesPerFile || horse < 1 || horse > kHorsesPerRace) {
    return io::Status::InvalidArgument("馬毎ファイルに " + std::to_string(race) + "R " +
                                       std::to_string(horse) + "番の枠はありません。");
  }
  // Without createIfMissing, a file that is neither held nor on disk makes this return Ok, with
  // *stored false and nothing written.
  if (!createIfMissing && !Exists(file)) return io::Status::Ok();

  HeldFile* held = nullptr;
  bool existed = false;
  if (io::Status status = Load(file, held, existed); !status.ok()) return status;
  // A new file starts as 216 blank slots so that the index below is valid. An existing file was
  // already padded by Tidy in Load.
  if (!existed) held->lines.assign(kHorseSlots, BlankSlot());
  held->lines[(race - 1) * kHorsesPerRace + (horse - 1)] = WithoutLineEnd(record);
  io::Status status = Commit(file, *held);
  if (stored != nullptr) *stored = status.ok();
  return status;
}

io::Status DataStore::StoreSingleLine(const fs::path& file, std::string_view record) {
  if (io::Status status = CheckRecord(record); !status.ok()) return status;
  if (io::Status status = CheckPlace(file); !status.ok()) return status;
  if (io::Status status = CheckFileType(file, record); !status.ok()) return status;
  // The whole content is replaced, so there is nothing to keep in memory.
  held_.erase(Normal(file));
  return Save(file, {WithoutLineEnd(record)});
}

io::Status DataStore::SaveRaceOdds(std::vector<std::string> lines, std::string_view extension) {
  // An empty list writes nothing and is not an error.
  if (lines.empty()) return io::Status::Ok();
  const KeibaFunc::RecordType* type = nullptr;
  if (extension == ".jvO1") type = &KeibaFunc::kO1;
  if (extension == ".jvO2") type = &KeibaFunc::kO2;
  if (type == nullptr) {
    return io::Status::InvalidArgument("オッズファイルの拡張子 " + std::string(extension) +
                                       " は使えません。");
  }
  // The first line's key names the file. Every line must carry the same key, so a mixed list is
  // refused before anything is written.
  const std::string raceKey(KeibaFunc::FieldAt(lines.front(), 12, 16));
  for (const auto& line : lines) {
    if (io::Status status = CheckStoredLine(line, *type); !status.ok()) return status;
    if (KeibaFunc::FieldAt(line, 12, 16) != raceKey) {
      return io::Status::Corrupt("オッズの一覧に別のレースの行があります。");
    }
  }
  const auto file = folder_.OddsFile(raceKey, extension);
  if (!file) return io::Status::Corrupt("オッズのレースキーが正しくありません。");
  std::sort(lines.begin(), lines.end());
  held_.erase(Normal(*file));
  return Save(*file, lines);
}

bool DataStore::Exists(const fs::path& file) const {
  // A held file counts as existing even if it has not yet been written during write-back.
  if (held_.count(Normal(file)) != 0) return true;
  std::error_code ec;
  return fs::exists(file, ec);
}

void DataStore::SetWriteBack(bool on) { writeBack_ = on; }

io::Status DataStore::Flush() {
  for (auto it = held_.begin(); it != held_.end();) {
    if (it->second.changed) {
      // Flush stops at the first failure. That file and any not yet reached stay held, so a later
      // Flush retries them; files already written are gone from held_.
      if (io::Status status = Save(it->first, it->second.lines); !status.ok()) return status;
    }
    it = held_.erase(it);
  }
  return io::Status::Ok();
}

io::Status DataStore::Load(const fs::path& file, HeldFile*& held, bool& existed) {
  const fs::path key = Normal(file);
  if (auto it = held_.find(key); it != held_.end()) {
    held = &it->second;
    existed = true;
    return io::Status::Ok();
  }
  std::string bytes;
  io::Status status = io::ReadFile(file, bytes);
  // NotFound means a new, empty file. Any other read error returns without creating a held entry.
  if (!status.ok() && !status.IsNotFound()) return status;
  existed = status.ok();
  // For a missing file, held_[key] creates an empty entry; existed then tells the caller to build
  // the content itself.
  HeldFile& entry = held_[key];
  if (existed) {
    entry.lines = io::SplitLines(bytes);
    Tidy(TypeOfFile(file), entry.lines);
  }
  held = &entry;
  return io::Status::Ok();
}

io::Status DataStore::Commit(const fs::path& file, HeldFile& held) {
  if (writeBack_) {
    // During write-back the disk is untouched until Flush.
    held.changed = true;
    return io::Status::Ok();
  }
  // Written now; the next store reads the disk again. A failed file that still
  // carries changes from a write-back period stays held so they are not lost.
  io::Status status = Save(file, held.lines);
  // An entry written successfully is dropped so that the next store rereads the disk. A failed
  // entry with no pending changes is dropped too, but one with changed set stays held.
  if (status.ok() || !held.changed) held_.erase(Normal(file));
  return status;
}

io::Status DataStore::Save(const fs::path& file, const std::vector<std::string>& lines) {
  // The parent folder is made first. The lines are joined with CR LF and written through
  // io::WriteFileAtomic.
  if (io::Status status = CreateFolder(file.parent_path()); !status.ok()) return status;
  return io::WriteFileAtomic(file, io::JoinLinesCrLf(lines));
}

io::Status DataStore::CheckPlace(const fs::path& file) const {
  const fs::path normal = Normal(file);
  const fs::path name = normal.filename();
  // Only files directly in the root qualify. "Data/../x.jvRA" normalises to "x.jvRA", whose parent
  // is not the root, so it is refused, as is any file in a subfolder.
  const bool inside = normal.parent_path() == Normal(folder_.root());
  if (name.empty() || name == "." || name == ".." || !inside) {
    return io::Status::InvalidArgument(io::PathText(file) +
                                       " はデータフォルダのファイルではありません。");
  }
  return io::Status::Ok();
}

}  // namespace acquire
