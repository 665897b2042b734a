/*
 * Files one delivered record by the rules of its source. Each entry point parses the same fixed
 * positions into Fields, skips types the source does not keep, and refuses records that fail
 * CheckRecord. It then applies the source's range rules and hands the record to a DataStore
 * operation through KeyedLine, HorseSlot or StoreSingleLine. FromStatus turns the store's status
 * into an Outcome. CollectOdds stores nothing and returns a trimmed line for the caller to gather.
 */
#include "acquire/Acceptance.h"

#include <initializer_list>

#include "acquire/DataFolder.h"
#include "acquire/RecordCheck.h"
#include "keiba/RecordField.h"

namespace acquire {

namespace {

using KeibaFunc::FieldAt;
using KeibaFunc::LeadingInteger;

// With kMaxHorses this bounds the horse file: race 12 horse 18 has a slot, while race 13 or horse
// 19 is skipped by HorseSlot.
constexpr int kRacesPerHorseFile = 12;
constexpr int kMaxHorses = 18;

// The fields the rules look at; blank numbers read as 0.
struct Fields {
  // Positions are 1-based: type at 1-2, kind at 3, and the race key from 12 for 16 bytes. The
  // key's first 8 bytes are the day and 20-21 the course; the race is at 26-27, the horse at 29-30
  // and the runners at 882-883.
  explicit Fields(std::string_view record)
      : type(FieldAt(record, 1, 2)),
        kind(FieldAt(record, 3, 1)),
        day(FieldAt(record, 12, 8)),
        raceKey(FieldAt(record, 12, 16)),
        course(FieldAt(record, 20, 2)),
        raceDay(LeadingInteger(day)),
        year(LeadingInteger(FieldAt(record, 12, 4))),
        race(LeadingInteger(FieldAt(record, 26, 2))),
        horse(LeadingInteger(FieldAt(record, 29, 2))),
        runners(LeadingInteger(FieldAt(record, 882, 2))) {}

  // Data kinds "A" (local racing) and "B" (overseas) are not kept.
  bool LocalOrOverseas() const { return kind == "A" || kind == "B"; }

  std::string_view type, kind, day, raceKey, course;
  int raceDay, year, race, horse, runners;
};

Acceptance Result(Outcome outcome, io::Status status = {}) { return {outcome, std::move(status)}; }
Acceptance Skip() { return Result(Outcome::Skipped); }

// A field for a message: bytes that are not printable ASCII become "?".
std::string Shown(std::string_view field) {
  std::string text(field);
  for (char& c : text) {
    // With a signed char, bytes from 0x80 up are negative and fail the first test; with an
    // unsigned char they fail the second, so either way they become "?".
    if (c < 0x20 || c > 0x7E) c = '?';
  }
  return text;
}

Acceptance Refuse(std::string message) {
  return Result(Outcome::Refused, io::Status::Corrupt(std::move(message)));
}

// Corrupt and InvalidArgument mean the record itself is at fault and become Refused, which the
// accumulated read loop counts and passes over. Every other failure becomes WriteFailed, which
// stops that loop.
Acceptance FromStatus(io::Status status, Outcome onSuccess = Outcome::Stored) {
  if (status.ok()) return Result(onSuccess);
  const bool corrupt = status.code() == io::Status::Code::Corrupt ||
                       status.code() == io::Status::Code::InvalidArgument;
  return Result(corrupt ? Outcome::Refused : Outcome::WriteFailed, std::move(status));
}

// Keeps a type the source files; a corrupt record of it is refused.
bool Keeps(const Fields& f, std::initializer_list<std::string_view> types) {
  for (std::string_view type : types) {
    if (f.type == type) return true;
  }
  return false;
}

Acceptance KeyedLine(DataStore& store, std::string_view record, const Fields& f,
                     std::string_view extension, Normalise normalise) {
  const auto file = store.folder().DayFile(f.day, extension);
  if (!file) return Refuse("レース日 \"" + Shown(f.day) + "\" は日付ではありません。");
  return FromStatus(store.StoreKeyedLine(*file, record, normalise));
}

// The horse file has 12 races of 18 horses; a record outside them has no slot.
Acceptance HorseSlot(DataStore& store, std::string_view record, const Fields& f,
                     bool createIfMissing) {
  // Callers have already checked that race and horse are above zero; this adds the upper bounds.
  if (f.race > kRacesPerHorseFile || f.horse > kMaxHorses) return Skip();
  const auto file = store.folder().HorseFile(f.day, f.course);
  if (!file) {
    return Refuse("レース日 \"" + Shown(f.day) + "\" と競馬場コード \"" + Shown(f.course) +
                  "\" の馬毎ファイルはありません。");
  }
  bool stored = false;
  io::Status status = store.StoreHorseSlot(*file, record, createIfMissing, &stored);
  // A good status with nothing stored, as the store reports through stored, counts as a skip, not
  // a store.
  if (status.ok() && !stored) return Skip();
  return FromStatus(std::move(status));
}

}  // namespace

Acceptance StoreAccumulated(DataStore& store, std::string_view record, int startDate) {
  const Fields f(record);
  // The type is tested before CheckRecord, so a corrupt record of a type this source does not keep
  // is skipped, not refused.
  if (!Keeps(f, {"RA", "SE", "HR", "TM"})) return Skip();
  if (io::Status status = CheckRecord(record); !status.ok()) return FromStatus(status);
  // Compared as numbers yyyymmdd, not as dates: 20110501 - 10 = 20110491.
  const bool recentEnough = f.raceDay >= startDate - 10;

  if (f.type == "RA") {
    // RA needs a central-racing kind, a recent day, a race number and 1 to 18 runners.
    if (f.LocalOrOverseas() || !recentEnough || f.race <= 0) return Skip();
    if (f.runners <= 0 || f.runners > kMaxHorses) return Skip();
    return KeyedLine(store, record, f, ".jvRA", Normalise::ClearKindAndDate);
  }
  if (f.type == "SE") {
    if (f.race <= 0 || f.horse <= 0 || f.horse > kMaxHorses) return Skip();
    if (f.LocalOrOverseas() || !recentEnough) return Skip();
    return HorseSlot(store, record, f, /*createIfMissing=*/true);
  }
  if (f.type == "HR") {
    // HR is kept for any data kind; only the day and the race are checked.
    if (!recentEnough || f.race <= 0) return Skip();
    return KeyedLine(store, record, f, ".jvHR", Normalise::ClearKindAndDate);
  }
  // TM
  if (f.race <= 0) return Skip();
  return KeyedLine(store, record, f, ".jvTM", Normalise::None);
}

Acceptance StoreRealtimeResult(DataStore& store, std::string_view record) {
  const Fields f(record);
  if (!Keeps(f, {"RA", "SE", "HR"})) return Skip();
  if (io::Status status = CheckRecord(record); !status.ok()) return FromStatus(status);
  if (f.race <= 0) return Skip();

  if (f.type == "RA") {
    // Race details come from the accumulated acquisition; results only update
    // a day it has already filed.
    const auto file = store.folder().DayFile(f.day, ".jvRA");
    if (!file) return Refuse("レース日 \"" + Shown(f.day) + "\" は日付ではありません。");
    if (!store.Exists(*file)) return Skip();
    return FromStatus(store.StoreKeyedLine(*file, record, Normalise::ClearKindAndDate));
  }
  if (f.type == "SE") {
    if (f.horse <= 0) return Skip();
    // Unlike the accumulated path, createIfMissing is false here.
    return HorseSlot(store, record, f, /*createIfMissing=*/false);
  }
  // HR: stored as delivered, creating the payout file.
  return KeyedLine(store, record, f, ".jvHR", Normalise::None);
}

Acceptance StoreRealtimeMining(DataStore& store, std::string_view record) {
  const Fields f(record);
  if (!Keeps(f, {"DM", "TM"})) return Skip();
  if (io::Status status = CheckRecord(record); !status.ok()) return FromStatus(status);
  if (f.race <= 0) return Skip();
  return KeyedLine(store, record, f, f.type == "DM" ? ".jvDM" : ".jvTM", Normalise::None);
}

Acceptance StoreWin5(DataStore& store, std::string_view record) {
  const Fields f(record);
  if (!Keeps(f, {"WF"})) return Skip();
  if (io::Status status = CheckRecord(record); !status.ok()) return FromStatus(status);
  if (f.year <= 0) return Skip();
  const auto file = store.folder().DayFile(f.day, ".jvWF");
  if (!file) return Refuse("レース日 \"" + Shown(f.day) + "\" は日付ではありません。");
  return FromStatus(store.StoreSingleLine(*file, record));
}

OddsAcceptance CollectOdds(std::string_view record) {
  OddsAcceptance result;
  const Fields f(record);
  // An unkept type returns the default result: outcome Skipped with an empty line.
  if (!Keeps(f, {"O1", "O2"})) return result;
  if (io::Status status = CheckRecord(record); !status.ok()) {
    result.outcome = Outcome::Refused;
    result.status = std::move(status);
    return result;
  }
  // Data kinds "0" (deleted) and "9" (race cancelled) carry no odds to keep.
  if (f.kind == "0" || f.kind == "9" || f.race <= 0) return result;
  // The race key names the odds folder and file.
  if (!IsValidRaceKey(f.raceKey)) {
    result.outcome = Outcome::Refused;
    result.status = io::Status::Corrupt("レースキー \"" + Shown(f.raceKey) + "\" は正しくありません。");
    return result;
  }
  result.outcome = Outcome::Collected;
  // Drops the record's last two bytes (the CR LF) and writes 0 over position 3, the kind field
  // read by Fields, so every collected line carries the same kind.
  result.line = std::string(record.substr(0, record.size() - 2));
  result.line[2] = '0';
  return result;
}

}  // namespace acquire
