/*
 * Serves the JV-Link calls from a service folder. JVOpen picks accumulated files and wraps them in
 * an AccumulatedStream paced by the steady time source. JVRTOpen loads one real-time file into a
 * RealtimeStream. JVRead, JVStatus, JVCancel and JVClose act on whichever single stream is open.
 * JVInit must succeed before the other calls, but each call asks the fault plan first, so an
 * injected code wins over every check. For days listed under live_day, real-time records are
 * filtered against the clock's current time.
 */
#include "jvlink/StoredJvLink.h"

#include "io/FileIo.h"
#include "jvlink/AccumulatedCatalogue.h"
#include "jvlink/AccumulatedStream.h"
#include "jvlink/LiveRelease.h"
#include "jvlink/RecordLines.h"
#include "jvlink/RequestText.h"
#include "jvlink/ServiceFile.h"
#include "keiba/Cp932.h"
#include "os/Environment.h"

namespace jvlink {

namespace fs = std::filesystem;
using namespace result;

namespace {

// JVInit refuses a software id of this many bytes or more, so at most 63 CP932 bytes pass.
constexpr size_t kSoftwareIdLimit = 64;  // bytes of the CP932 form

enum class KeyKind { None, Race, Day };

// Decides both whether a real-time dataspec is served and which key it takes. 0B41 and 0B42 take a
// 16-digit race key, and the four others take an eight-digit day.
KeyKind RealtimeKeyKind(const std::string& dataspec) {
  if (dataspec == "0B41" || dataspec == "0B42") return KeyKind::Race;
  if (dataspec == "0B12" || dataspec == "0B13" || dataspec == "0B17" || dataspec == "0B51") {
    return KeyKind::Day;
  }
  return KeyKind::None;
}

const SteadyTime& MachineSteadyTime() {
  // A function-local static is built once and lives to program end, so a StoredJvLink may keep a
  // reference to it.
  static const SystemSteadyTime time;
  return time;
}

std::vector<std::string> ReleaseLines(const fs::path& file) {
  std::string bytes;
  if (ReadServiceFile(file, bytes) != FileRead::Ok) return {};
  std::vector<std::string> lines = io::SplitLines(bytes);
  for (auto& line : lines) {
    const auto first = line.find_first_not_of(" \t");
    const auto last = line.find_last_not_of(" \t");
    // Blank lines are kept as empty strings, not dropped; a missing or unreadable file gives no
    // lines at all.
    line = first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
  }
  return lines;
}

}  // namespace

StoredJvLink::StoredJvLink(fs::path serviceDir, const app::Clock& clock,
                           const SteadyTime& steadyTime)
    : dir_(std::move(serviceDir)),
      clock_(clock),
      steadyTime_(steadyTime),
      config_(ReadServiceConfig(dir_ / "service.conf")) {
  // Faults from service.conf are added first, then the environment's. A refused entry is logged in
  // problems and the rest still load.
  for (const auto& entry : config_.faultEntries) {
    if (const auto status = faults_.AddText(entry); !status.ok()) {
      config_.problems.push_back("service.conf: " + status.message());
    }
  }
  if (const auto text = os::EnvironmentVariable(kFaultsEnvironmentVariable)) {
    if (const auto status = faults_.AddText(*text); !status.ok()) {
      config_.problems.push_back(std::string(kFaultsEnvironmentVariable) + ": " +
                                 status.message());
    }
  }
}

StoredJvLink::StoredJvLink(fs::path serviceDir, const app::Clock& clock)
    : StoredJvLink(std::move(serviceDir), clock, MachineSteadyTime()) {}

StoredJvLink::~StoredJvLink() = default;

int StoredJvLink::JVInit(const std::string& softwareId) {
  // The fault plan is consulted before the argument checks, so an injected code can stand in for
  // any result.
  if (const auto fault = faults_.OnCall(Operation::Init, {})) return *fault;
  if (softwareId.empty()) return kNoSoftwareId;
  if (cp932::ByteWidth(softwareId) >= kSoftwareIdLimit) return kSoftwareIdTooLong;
  // A leading ASCII space or U+3000 ideographic space is refused.
  if (softwareId[0] == ' ' || softwareId.rfind("\u3000", 0) == 0) return kSoftwareIdLeadingBlank;
  initialised_ = true;
  return kOk;
}

int StoredJvLink::JVSetUIProperties() {
  if (const auto fault = faults_.OnCall(Operation::SetUIProperties, {})) return *fault;
  return initialised_ ? kOk : kNotInitialised;
}

int StoredJvLink::JVOpen(const std::string& dataspec, const std::string& fromtime, int option,
                         int& readcount, int& downloadcount, std::string& lastfiletimestamp) {
  // Outputs are cleared first so every early return leaves them zero and empty.
  readcount = 0;
  downloadcount = 0;
  lastfiletimestamp.clear();
  if (const auto fault = faults_.OnCall(Operation::Open, {dataspec, ""})) return *fault;
  if (!initialised_) return kNotInitialised;
  // A second open without JVClose is refused, since only one stream is held.
  if (stream_) return kStreamAlreadyOpen;
  const fs::path accumulatedDir = dir_ / "accumulated";
  const auto dataspecs = SplitDataspec(dataspec, KnownAccumulatedDataspecs(accumulatedDir));
  if (dataspecs.empty()) return kBadDataspec;
  if (!IsDateTimeText(fromtime)) return kBadFromtime;
  // 2 ("this week") reads like normal data and 4 (set-up without dialog) like
  // set-up data: the service has neither weeks nor dialogs.
  if (option < 1 || option > 4) return kBadOption;
  // Options 3 and 4 select set-up files; 1 and 2 select normal ones.
  const bool setup = option == 3 || option == 4;
  auto files = SelectAccumulatedFiles(accumulatedDir, dataspecs, fromtime, setup);
  // When no file matches, kNoData is returned and no stream is opened.
  if (files.empty()) return kNoData;
  auto stream = std::make_unique<AccumulatedStream>(std::move(files), dir_ / "cache",
                                                    config_.downloadFilesPerSecond, steadyTime_);
  readcount = stream->ReadCount();
  downloadcount = stream->DownloadCount();
  lastfiletimestamp = stream->LastFileTimestamp();
  // The reported counts and timestamp are read before the stream is moved away.
  OpenStream(std::move(stream), dataspec, "");
  return kOk;
}

int StoredJvLink::JVStatus() {
  if (const auto fault = faults_.OnCall(Operation::Status, StreamContext())) return *fault;
  if (!initialised_) return kNotInitialised;
  if (!stream_) return kNotOpened;
  return stream_->DownloadStatus();
}

int StoredJvLink::JVRead(std::string& buff, int& size, std::string& filename) {
  buff.clear();
  size = 0;
  filename.clear();
  if (const auto fault = faults_.OnCall(Operation::Read, StreamContext())) return *fault;
  if (!initialised_) return kNotInitialised;
  if (!stream_) return kNotOpened;
  const int result = stream_->Next(buff, filename);
  if (result <= 0) return result;
  // recordsRead_ + 1 is the number of the record just taken, so after three delivered records the
  // plan is asked about the fourth.
  if (const auto fault = faults_.OnRecord(StreamContext(), recordsRead_ + 1)) {
    // The record is pushed back, so a later JVRead returns it again after the injected fault.
    stream_->Unread();
    buff.clear();
    filename.clear();
    return *fault;
  }
  ++recordsRead_;
  // size is set only for a delivered record; zero and negative results leave it 0.
  size = result;
  return result;
}

int StoredJvLink::JVRTOpen(const std::string& dataspec, const std::string& key) {
  if (const auto fault = faults_.OnCall(Operation::RTOpen, {dataspec, key})) return *fault;
  if (!initialised_) return kNotInitialised;
  if (stream_) return kStreamAlreadyOpen;
  const KeyKind kind = RealtimeKeyKind(dataspec);
  if (kind == KeyKind::None) return kBadDataspec;
  // Only the form of the key is checked here; whether its file exists is left to LoadRealtime.
  const bool keyOk = kind == KeyKind::Race ? IsRaceKeyText(key) : IsDayText(key);
  if (!keyOk) return kBadKey;
  std::vector<std::string> records;
  if (const int status = LoadRealtime(dataspec, key, records); status != kOk) return status;
  OpenStream(std::make_unique<RealtimeStream>(std::move(records), key + ".jvd"), dataspec, key);
  return kOk;
}

int StoredJvLink::LoadRealtime(const std::string& dataspec, const std::string& key,
                               std::vector<std::string>& records) const {
  const fs::path folder = dir_ / "realtime" / dataspec;
  std::string bytes;
  const FileRead read = ReadServiceFile(folder / (key + ".jvd"), bytes);
  // A missing file means no data; any other read failure is an internal error.
  if (read == FileRead::Missing) return kNoData;
  if (read != FileRead::Ok) return kInternalError;
  records = SplitRecords(bytes);
  // Live mode applies only when the key's first eight digits, its day, are listed under live_day.
  // Other days get the file's records unfiltered.
  if (config_.liveDays.count(key.substr(0, 8))) {
    const std::string now = CompactDateTime(clock_.Now());
    if (RealtimeKeyKind(dataspec) == KeyKind::Race) {
      records = AnnouncedRecords(std::move(records), key, now);
    } else {
      // The .release file beside the data file supplies the release lines; when it is missing it
      // contributes none.
      records = ReleasedRecords(std::move(records), ReleaseLines(folder / (key + ".release")), now);
    }
  }
  // Also kNoData when live filtering leaves nothing yet.
  return records.empty() ? kNoData : kOk;
}

void StoredJvLink::OpenStream(std::unique_ptr<RecordStream> stream, const std::string& dataspec,
                              const std::string& key) {
  stream_ = std::move(stream);
  streamDataspec_ = dataspec;
  streamKey_ = key;
  recordsRead_ = 0;
  // recordsRead_ is reset and the fault plan told, so record-numbered faults count from the new
  // stream's first record.
  faults_.OnStreamOpened();
}

int StoredJvLink::JVCancel() {
  if (const auto fault = faults_.OnCall(Operation::Cancel, StreamContext())) return *fault;
  if (!initialised_) return kNotInitialised;
  // The stream stays open after a cancel; only JVClose drops it.
  if (stream_) stream_->StopDownload();
  return kOk;
}

int StoredJvLink::JVClose() {
  if (const auto fault = faults_.OnCall(Operation::Close, StreamContext())) return *fault;
  if (!initialised_) return kNotInitialised;
  // Closing with no stream open still succeeds.
  if (stream_) stream_->StopDownload();
  stream_.reset();
  streamDataspec_.clear();
  streamKey_.clear();
  return kOk;
}

}  // namespace jvlink
