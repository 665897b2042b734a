/*
 * Run carries out one generation. Execute builds the list of race days and handles them in order.
 * It simulates each day, passing the WIN5 carry-over on to a day exactly a week later, then writes
 * the real-time files through WriteDay and the accumulated files through WriteAccumulated. The
 * first half of the regular days is collected in setupRace_ and setupMining_ and written once as
 * set-up files after the loop. Then come the next weekend's entries and service.conf.
 * GenerateServiceFolder checks the options, runs, and copies the writer's file and byte totals
 * into the report.
 */
#include "sample/Generator.h"

#include <system_error>
#include <vector>

#include "io/FileIo.h"
#include "sample/DayRecords.h"
#include "sample/ForeignRaces.h"
#include "sample/RaceCalendar.h"
#include "sample/ServiceFolderWriter.h"

namespace sample {

namespace {

constexpr int kResultsFileSecond = 19 * 3600;        // a day's results: 19:00 that evening
constexpr int kMiningFileSecond = 19 * 3600 + 1800;  // next day's predictions: 19:30 the day before
constexpr int kCardFileSecond = 17 * 3600;           // race cards: 17:00 the day before
// This is a minute of the day, unlike the second-of-day constants; it is the creation moment
// passed to MiningRecords.
constexpr int kDayBeforeMiningMinute = 19 * 60;
constexpr int kLiveEntriesSecond = 6 * 3600;  // next weekend's entries on a live day: 06:00

// Accumulated data collected for one file.
struct PendingFile {
  // The records in the order the file holds them, and the stamp that goes into the file's name.
  std::vector<std::string> records;
  std::string timestamp;
};

// The rosters are built once from the seed and shared by every simulated day. options_ and writer_
// are references, so both must outlive the Run.
class Run {
 public:
  Run(const GeneratorOptions& options, ServiceFolderWriter& writer)
      : options_(options), writer_(writer), rosters_(BuildRosters(options.seed)) {}

  io::Status Execute(GeneratorReport& report);

 private:
  io::Status WriteDay(const SampleDay& day, bool live);
  io::Status WriteAccumulated(const SampleDay& day, bool live, bool setup, bool firstSaturday,
                              bool firstSunday);
  io::Status WriteTimed(const std::string& dataspec, const std::string& key,
                        const TimedRecords& timed, bool live);
  io::Status Flush(const std::string& dataspec, const std::string& name, PendingFile& file);

  const GeneratorOptions& options_;
  ServiceFolderWriter& writer_;
  Rosters rosters_;
  // These buffers collect records across the set-up days until Execute flushes them after the day
  // loop.
  PendingFile setupRace_, setupMining_;
};

io::Status Run::Flush(const std::string& dataspec, const std::string& name, PendingFile& file) {
  // An empty buffer writes no file and counts as success.
  if (file.records.empty()) return io::Status::Ok();
  io::Status status =
      writer_.WriteRecords(AccumulatedFile(dataspec, file.timestamp, name), file.records);
  // The buffer is cleared even when the write failed, so flushing it a second time writes nothing.
  file = {};
  return status;
}

io::Status Run::WriteTimed(const std::string& dataspec, const std::string& key,
                           const TimedRecords& timed, bool live) {
  // A set with no records writes no file, for example 0B51 on a day without WIN5.
  if (timed.records.empty()) return io::Status::Ok();
  io::Status status = writer_.WriteRecords(RealtimeFile(dataspec, key), timed.records);
  // Release moments are written only for a live day, and only after the records were written.
  if (status.ok() && live) {
    status = writer_.WriteReleases(ReleaseFile(dataspec, key), timed.moments);
  }
  return status;
}

io::Status Run::WriteDay(const SampleDay& day, bool live) {
  // Each race's odds series goes into its own 0B41 and 0B42 files under the race key, and the
  // first failure stops the day.
  for (const SimulatedRace& race : day.races) {
    const OddsSeries series = OddsRecords(race);
    io::Status status = writer_.WriteRecords(RealtimeFile("0B41", race.card.Key()), series.o1);
    if (status.ok())
      status = writer_.WriteRecords(RealtimeFile("0B42", race.card.Key()), series.o2);
    if (!status.ok()) return status;
  }
  const std::string key = CompactDate(day.day.date);
  io::Status status = WriteTimed("0B12", key, RealtimeResults(day), live);
  if (status.ok()) status = WriteTimed("0B13", key, RealtimeMining(day, true), live);
  if (status.ok()) status = WriteTimed("0B17", key, RealtimeMining(day, false), live);
  // The four day files are written in a fixed order, and the first failure skips the rest.
  if (status.ok()) status = WriteTimed("0B51", key, RealtimeWinFive(day), live);
  return status;
}

io::Status Run::WriteAccumulated(const SampleDay& day, bool live, bool setup, bool firstSaturday,
                                 bool firstSunday) {
  const Date& date = day.day.date;
  const Date before = AddDays(date, -1);
  const std::string key = CompactDate(date);
  // The mining file is built for every day: it is created at 19:00 the day before and stamped
  // 19:30 the day before.
  PendingFile mining{MiningRecords(day, '1', before, kDayBeforeMiningMinute),
                     Timestamp({before, kMiningFileSecond})};
  if (live) {
    // Today: only what is known the evening before; results come in real time.
    PendingFile cards{RaceRecords(day, RaceStage::Card, '2', before),
                      Timestamp({before, kCardFileSecond})};
    // A live day returns here, so it gets no results file, no foreign records and no share of the
    // set-up files.
    io::Status status = Flush("RACE", "cards" + key, cards);
    return status.ok() ? Flush("MING", "ming" + key, mining) : status;
  }
  PendingFile results{RaceRecords(day, RaceStage::Result, '7', date),
                      Timestamp({date, kResultsFileSecond})};
  // The seed mixes in the tag and the day number, so whether foreign records appear does not
  // depend on the other days.
  Rng rng(MixSeed(options_.seed, {Tag("foreign"), static_cast<uint64_t>(DayNumber(date))}));
  std::vector<std::string> foreign;
  // Weekday 6 is Saturday and 0 is Sunday. The first regular Saturday always gets a local race
  // dated three days earlier, and later Saturdays get one half the time. Sundays get an overseas
  // race on the first Sunday and then 30% of the time.
  if (Weekday(date) == 6 && (firstSaturday || rng.Chance(0.5))) {
    foreign = LocalRaceRecords(AddDays(date, -3), rosters_, options_.seed);
  } else if (Weekday(date) == 0 && (firstSunday || rng.Chance(0.3))) {
    foreign = OverseasRaceRecords(date, rosters_, options_.seed);
  }
  // Foreign records go before the day's own results in the same file.
  results.records.insert(results.records.begin(), foreign.begin(), foreign.end());
  if (setup) {
    setupRace_.records.insert(setupRace_.records.end(), results.records.begin(),
                              results.records.end());
    // Each set-up day replaces the stamp, so the set-up files carry the stamps of the last set-up
    // day.
    setupRace_.timestamp = results.timestamp;
    setupMining_.records.insert(setupMining_.records.end(), mining.records.begin(),
                                mining.records.end());
    setupMining_.timestamp = mining.timestamp;
    return io::Status::Ok();
  }
  io::Status status = Flush("RACE", "race" + key, results);
  return status.ok() ? Flush("MING", "ming" + key, mining) : status;
}

io::Status Run::Execute(GeneratorReport& report) {
  const std::vector<RaceDay> days =
      BuildRaceDays(options_.firstDay, options_.days, options_.today, options_.seed);
  int regularCount = 0;
  for (const RaceDay& d : days) regularCount += d.live ? 0 : 1;
  // Half the regular days, rounded down, become set-up data. With 5 regular days the first 2 do,
  // and live days never do.
  const int setupCount = regularCount / 2;
  int regularIndex = 0;
  bool sawSaturday = false, sawSunday = false;
  std::optional<Date> lastWinFive;
  int64_t carryOver = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    const RaceDay& raceDay = days[i];
    // True when the previous entry in the list is the calendar day before, as for a Sunday after a
    // Saturday.
    const bool dayBeforeRaces = i > 0 && days[i - 1].date == AddDays(raceDay.date, -1);
    const bool regular = !raceDay.live;
    // A race is called off now and then: midway through the days, then every 40th day.
    const bool cancelToday = regular && regularCount >= 2 && regularIndex >= regularCount / 2 &&
                             (regularIndex - regularCount / 2) % 40 == 0;
    // The carry-over is passed on only if the last WIN5 day was exactly seven days earlier;
    // otherwise it is 0.
    const int64_t carryIn =
        lastWinFive && *lastWinFive == AddDays(raceDay.date, -7) ? carryOver : 0;
    SampleDay day = SimulateDay(raceDay, rosters_, dayBeforeRaces, -1, carryIn, options_.seed);
    // The day is simulated twice with the same seed. The first pass is used only to pick a race
    // that can be called off, and the second simulates the day with that race called off.
    if (cancelToday) {
      day = SimulateDay(raceDay, rosters_, dayBeforeRaces, CancellableRace(day), carryIn,
                        options_.seed);
    }
    if (day.winFive) {
      lastWinFive = raceDay.date;
      carryOver = day.winFive->carryOverLeft;
    }
    io::Status status = WriteDay(day, raceDay.live);
    if (!status.ok()) return status;
    const bool firstSaturday = regular && Weekday(raceDay.date) == 6 && !sawSaturday;
    // Both flags are worked out before sawSaturday and sawSunday are updated, and only regular
    // days can set them.
    const bool firstSunday = regular && Weekday(raceDay.date) == 0 && !sawSunday;
    sawSaturday |= firstSaturday;
    sawSunday |= firstSunday;
    status = WriteAccumulated(day, raceDay.live, regular && regularIndex < setupCount,
                              firstSaturday, firstSunday);
    if (!status.ok()) return status;
    // The index is raised after it is used, so it counts regular days from 0.
    regularIndex += regular ? 1 : 0;
    ++report.raceDays;
    report.races += static_cast<int>(day.races.size());
  }
  // If there were no set-up days, both buffers are empty and nothing is written.
  io::Status status = Flush("RACE", "setuprace", setupRace_);
  if (status.ok()) status = Flush("MING", "setupming", setupMining_);
  if (!status.ok()) return status;

  // Entries of the next race weekend, published before the draw, two days
  // ahead; with a live day, on its morning instead, so that no accumulated
  // file is stamped later than the day being watched (the program takes the
  // last file's stamp as the start of its next acquisition).
  const Date future = FutureEntryDay(days);
  // The entries day is simulated as a regular, non-live day with no carry-over.
  const SampleDay next = SimulateDay({future, false, CoursesOn(future, options_.seed)}, rosters_,
                                     false, -1, 0, options_.seed);
  Moment published{AddDays(future, -2), kCardFileSecond};
  for (const RaceDay& d : days) {
    // If the list has more than one live day, the last one sets the publication moment.
    if (d.live) published = {d.date, kLiveEntriesSecond};
  }
  PendingFile entries{RaceRecords(next, RaceStage::EntryList, '1', published.date),
                      Timestamp(published)};
  status = Flush("RACE", "entries" + CompactDate(future), entries);
  if (!status.ok()) return status;

  std::string conf =
      "# Sample service folder written by jvlink-sample.\n"
      "# seed " +
      std::to_string(options_.seed) + ", " + std::to_string(days.size()) + " race days from " +
      CompactDate(options_.firstDay) +
      "\n"
      "download_files_per_second = 20\n";
  // Each live day gets its own live_day line.
  for (const RaceDay& d : days) {
    if (d.live) conf += "live_day = " + CompactDate(d.date) + "\n";
  }
  return writer_.WriteText("service.conf", conf);
}

}  // namespace

io::Status GenerateServiceFolder(const GeneratorOptions& options, GeneratorReport* report) {
  // The options are checked before anything touches the disk.
  if (options.days < 1 || options.days > kMaxDays) {
    return io::Status::InvalidArgument("the number of race days must be 1 to " +
                                       std::to_string(kMaxDays));
  }
  if (!IsValidDate(options.firstDay))
    return io::Status::InvalidArgument("the first day is not a date");
  std::error_code ec;
  // An output folder that exists and already has entries is refused.
  if (std::filesystem::exists(options.out, ec) && !std::filesystem::is_empty(options.out, ec)) {
    return io::Status::InvalidArgument(io::PathText(options.out) +
                                       " is not empty; give a new or empty folder");
  }
  ServiceFolderWriter writer(options.out);
  GeneratorReport local;
  Run run(options, writer);
  io::Status status = run.Execute(local);
  // The writer's totals are copied even when Execute failed, so the report counts whatever was
  // written.
  local.files = writer.files();
  local.bytes = writer.bytes();
  if (report) *report = local;
  return status;
}

}  // namespace sample
