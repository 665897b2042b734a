#pragma once
// The stream of JVOpen: the selected accumulated files read one after another,
// each from the cache once it is there. Files missing from the cache when the
// stream opens are downloaded in reading order.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "jvlink/AccumulatedCatalogue.h"
#include "jvlink/DownloadSimulation.h"
#include "jvlink/RecordStream.h"

namespace jvlink {

class AccumulatedStream : public RecordStream {
 public:
  AccumulatedStream(std::vector<AccumulatedFile> files, const std::filesystem::path& cacheDir,
                    double filesPerSecond, const SteadyTime& time);

  int ReadCount() const { return static_cast<int>(files_.size()); }
  int DownloadCount() const { return download_->Count(); }
  const std::string& LastFileTimestamp() const { return files_.back().timestamp; }

  int Next(std::string& record, std::string& fileName) override;
  void Unread() override;
  int DownloadStatus() override;
  void StopDownload() override;

 private:
  // Loads the current file: 0 when loaded, else the JVRead result to give.
  int LoadCurrent();

  std::vector<AccumulatedFile> files_;
  std::filesystem::path cacheDir_;
  std::vector<int> downloadJob_;  // per file: its download job, or -1 when cached at open
  std::unique_ptr<DownloadSimulation> download_;
  size_t file_ = 0;
  bool switchReported_ = false;
  bool loaded_ = false;
  std::vector<std::string> records_;
  size_t next_ = 0;
};

}  // namespace jvlink
