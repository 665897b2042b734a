/*
 * Finds accumulated data files from folder and file names alone. KnownAccumulatedDataspecs merges
 * a fixed list with the four-character folders it finds. SelectAccumulatedFiles walks the folder
 * of each requested dataspec, keeps the files whose parsed name is newer than fromtime and sorts
 * them. CachePath and IsCached map a file to its copy under the cache folder and judge that copy
 * by size.
 */
#include "jvlink/AccumulatedCatalogue.h"

#include <algorithm>

#include "jvlink/RequestText.h"

namespace jvlink {

namespace fs = std::filesystem;

namespace {

constexpr const char* kServiceDataspecs[] = {"TOKU", "RACE", "DIFF", "DIFN", "BLOD", "BLDN",
                                         "SNAP", "SNPN", "SLOP", "WOOD", "YSCH", "HOSE",
                                         "HOSN", "HOYU", "COMM", "MING"};

bool IsDataspecName(std::string_view name) {
  // Exactly four characters, each an uppercase letter or a digit; lowercase folder names are not
  // dataspecs.
  return name.size() == 4 && std::all_of(name.begin(), name.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

// Fills file from a "<ts>-<name>.jvd" file name; false for any other name.
bool ParseFileName(const std::string& fileName, AccumulatedFile& file) {
  constexpr std::string_view kSuffix = ".jvd";
  // The shortest accepted name is 19 characters: 14 for the timestamp, the '-', then ".jvd", so an
  // empty name part passes.
  if (fileName.size() < 15 + kSuffix.size()) return false;
  if (fileName.compare(fileName.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
    return false;
  }
  const std::string timestamp = fileName.substr(0, 14);
  if (!IsDateTimeText(timestamp) || fileName[14] != '-') return false;
  // The name lies between the '-' at index 14 and the suffix; a further '-' in it rejects the
  // file.
  const std::string name = fileName.substr(15, fileName.size() - 15 - kSuffix.size());
  if (name.find('-') != std::string::npos) return false;
  file.timestamp = timestamp;
  file.fileName = fileName;
  // rfind from position 0 is a prefix test: the name must start with "setup".
  file.setup = name.rfind("setup", 0) == 0;
  return true;
}

}  // namespace

std::set<std::string> KnownAccumulatedDataspecs(const fs::path& accumulatedDir) {
  std::set<std::string> dataspecs(std::begin(kServiceDataspecs), std::end(kServiceDataspecs));
  std::error_code ec;
  // An error opening or stepping the folder ends the loop quietly, so a missing accumulatedDir
  // yields the fixed list alone; the set drops duplicates.
  for (fs::directory_iterator it(accumulatedDir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // is_directory writes the loop's ec, so an error here also stops the scan of the remaining
    // entries.
    if (IsDataspecName(name) && it->is_directory(ec)) dataspecs.insert(name);
  }
  return dataspecs;
}

std::vector<AccumulatedFile> SelectAccumulatedFiles(const fs::path& accumulatedDir,
                                                    const std::vector<std::string>& dataspecs,
                                                    std::string_view fromtime,
                                                    bool includeSetup) {
  struct Ranked {
    AccumulatedFile file;
    size_t specOrder;
  };
  std::vector<Ranked> found;
  for (size_t order = 0; order < dataspecs.size(); ++order) {
    std::error_code ec;
    const fs::path folder = accumulatedDir / dataspecs[order];
    // A missing dataspec folder adds nothing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      AccumulatedFile file;
      if (!ParseFileName(it->path().filename().string(), file)) continue;
      // A separate error code, so a failed type check skips only this entry rather than ending the
      // folder scan.
      std::error_code typeError;
      if (!it->is_regular_file(typeError)) continue;
      // Timestamps compare as text, which for fixed-width digit strings is time order; a file
      // whose timestamp equals fromtime is left out.
      if (file.timestamp <= fromtime || (file.setup && !includeSetup)) continue;
      file.dataspec = dataspecs[order];
      file.source = it->path();
      found.push_back({std::move(file), order});
    }
  }
  // Ties on timestamp go by position in dataspecs, then by file name.
  std::sort(found.begin(), found.end(), [](const Ranked& a, const Ranked& b) {
    if (a.file.timestamp != b.file.timestamp) return a.file.timestamp < b.file.timestamp;
    if (a.specOrder != b.specOrder) return a.specOrder < b.specOrder;
    return a.file.fileName < b.file.fileName;
  });
  std::vector<AccumulatedFile> files;
  files.reserve(found.size());
  for (auto& ranked : found) files.push_back(std::move(ranked.file));
  return files;
}

fs::path CachePath(const fs::path& cacheDir, const AccumulatedFile& file) {
  return cacheDir / file.dataspec / file.fileName;
}

bool IsCached(const fs::path& cacheDir, const AccumulatedFile& file) {
  std::error_code ec;
  // A missing cache copy or an unreadable source gives false; a partial copy differs in size and
  // counts as not cached.
  const auto cachedSize = fs::file_size(CachePath(cacheDir, file), ec);
  if (ec) return false;
  const auto sourceSize = fs::file_size(file.source, ec);
  return !ec && cachedSize == sourceSize;
}

}  // namespace jvlink
