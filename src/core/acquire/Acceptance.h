#pragma once
// Which records each acquisition keeps and where. One function per source
// checks a record against that source's rules and calls the store operation
// that files it. Records of types a source does not keep are skipped without
// a word; records that are corrupt (wrong length, bad bytes, a key that would
// name no valid file) are refused so the caller can count them.
#include <string>
#include <string_view>

#include "acquire/DataStore.h"
#include "io/Status.h"

namespace acquire {

enum class Outcome {
  Stored,       // the record is in its file
  Collected,    // odds: the line is to be collected for SaveRaceOdds
  Skipped,      // the source's rules do not keep it
  Refused,      // corrupt record or unusable key; status says why
  WriteFailed,  // its file could not be read or written; status says which and why
};

struct Acceptance {
  Outcome outcome = Outcome::Skipped;
  io::Status status;
};

// Accumulated acquisition (set-up or normal data): RA, SE, HR and TM.
// startDate is the first day asked for, as the number yyyymmdd.
Acceptance StoreAccumulated(DataStore& store, std::string_view record, int startDate);

// Real-time results of a day: RA and SE only into files that already exist,
// HR into the payout file.
Acceptance StoreRealtimeResult(DataStore& store, std::string_view record);

// Real-time mining predictions: DM and TM.
Acceptance StoreRealtimeMining(DataStore& store, std::string_view record);

// Real-time WIN5: the day's WF file becomes this one record.
Acceptance StoreWin5(DataStore& store, std::string_view record);

struct OddsAcceptance : Acceptance {
  std::string line;  // when Collected: the record without CR LF, position 3 "0"
};

// Real-time and bulk odds: O1 and O2 records of a race, collected in memory
// and saved with DataStore::SaveRaceOdds when the run ends.
OddsAcceptance CollectOdds(std::string_view record);

}  // namespace acquire
