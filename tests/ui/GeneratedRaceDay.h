#pragma once
// One generated race day filed into an application directory as a user would
// have it: the sample service generated, JV-Link initialised on it, the race
// details and entries read by the set-up acquisition, every race's odds
// fetched by a bulk day run and the results by the day fetch. Used by the
// widget tests that drive the main window on real data.
//
// Core headers only: include it with the core headers, before Qt's.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "acquire/AccumulatedAcquisition.h"
#include "acquire/BulkOddsRun.h"
#include "acquire/DataFolder.h"
#include "acquire/DayFetch.h"
#include "acquire/StoredRaceDays.h"
#include "app/AppPaths.h"
#include "app/Clock.h"
#include "app/ErrorLog.h"
#include "app/IniFile.h"
#include "app/UserFeedback.h"
#include "jvlink/StoredJvLink.h"
#include "sample/Generator.h"

namespace uitest {

struct RaceDayToFile {
  sample::Date day;        // a Saturday or a Sunday
  const char* label;       // its date list text, "2014年06月07日"
  const char* key;         // "20140607"
  uint64_t seed = 3;
};

// Generates the service under `serviceFolder`, makes `jv` serve it and files
// the day into `paths`. Returns what went wrong, or an empty text.
inline std::string FileGeneratedRaceDay(const RaceDayToFile& race,
                                        const std::filesystem::path& serviceFolder,
                                        const app::AppPaths& paths, const app::Clock& clock,
                                        jvlink::ManualSteadyTime& steady,
                                        app::UserFeedback& feedback,
                                        std::unique_ptr<jvlink::StoredJvLink>& jv) {
  sample::GeneratorOptions options;
  options.out = serviceFolder;
  options.firstDay = race.day;
  options.seed = race.seed;
  if (!sample::GenerateServiceFolder(options).ok()) return "the sample service was not generated";
  if (!paths.CreateFolders().ok()) return "the application folders were not created";
  jv = std::make_unique<jvlink::StoredJvLink>(options.out, clock, steady);
  if (jv->JVInit("test") != 0) return "JVInit failed";

  const acquire::DataFolder folder(paths.DataFolder());
  app::IniFile settings(paths.SettingsFile());
  acquire::AccumulatedAcquisition setup(*jv, folder, settings, feedback, clock);
  setup.SetSetupData(true);
  setup.SetStartTime({race.day.year, race.day.month, 1, 0, 0, 0});
  setup.Start();
  for (int i = 0; i < 600 && setup.downloading(); ++i) {
    steady.Advance(std::chrono::seconds(1));
    setup.PollDownload();
  }
  if (setup.downloading() || setup.failureReported()) return "the set-up acquisition did not end";
  app::CancelFlag cancel;
  acquire::BulkOddsRun bulk(*jv, folder, feedback, cancel);
  bulk.SetDays(acquire::StoredRaceDays(folder));
  if (!bulk.SelectDay(race.label) || !bulk.RunDay()) return "the bulk day run failed";
  app::ErrorLog log(paths, clock);
  acquire::DayFetch results(*jv, folder, feedback, log, cancel);
  acquire::DayFetchRequest request;
  request.dayKey = race.key;
  if (!results.FetchResults(request) || results.failureReported()) {
    return "the results fetch failed";
  }
  return {};
}

}  // namespace uitest
