#pragma once
// The accumulated files of a service folder: accumulated/<DATASPEC>/<ts>-<name>.jvd,
// <ts> the file's timestamp yyyymmddhhnnss, a <name> starting with "setup"
// marking set-up data. Names of any other form are not data files and are
// passed over. The download cache mirrors the layout: cache/<DATASPEC>/<file>.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace jvlink {

struct AccumulatedFile {
  std::string dataspec;       // "RACE"
  std::string timestamp;  // yyyymmddhhnnss
  std::string fileName;   // "<ts>-<name>.jvd"
  bool setup = false;
  std::filesystem::path source;
};

// The dataspecs JVOpen accepts: the data service's accumulated dataspecs and any
// four-character folder of letters and digits under accumulatedDir.
std::set<std::string> KnownAccumulatedDataspecs(const std::filesystem::path& accumulatedDir);

// The files of dataspecs newer than fromtime, set-up files only when includeSetup,
// in timestamp order; equal timestamps keep the order of dataspecs, then names.
std::vector<AccumulatedFile> SelectAccumulatedFiles(const std::filesystem::path& accumulatedDir,
                                                    const std::vector<std::string>& dataspecs,
                                                    std::string_view fromtime,
                                                    bool includeSetup);

std::filesystem::path CachePath(const std::filesystem::path& cacheDir,
                                const AccumulatedFile& file);

// True when the cache holds a complete copy of file (same size as the source).
bool IsCached(const std::filesystem::path& cacheDir, const AccumulatedFile& file);

}  // namespace jvlink
