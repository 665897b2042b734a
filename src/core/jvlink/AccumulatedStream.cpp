/*
 * Reads the selected files in order as one record stream. The constructor sends each file missing
 * from the cache to a download job. Next loads each file only when it is reached, once its job is
 * done, and hands out its records one at a time. Before every file after the first, Next returns a
 * file-switch result once.
 */
#include "jvlink/AccumulatedStream.h"

#include "jvlink/RecordLines.h"
#include "jvlink/ServiceFile.h"

namespace jvlink {

AccumulatedStream::AccumulatedStream(std::vector<AccumulatedFile> files,
                                     const std::filesystem::path& cacheDir,
                                     double filesPerSecond, const SteadyTime& time)
    : files_(std::move(files)), cacheDir_(cacheDir) {
  std::vector<DownloadSimulation::Job> jobs;
  for (const auto& file : files_) {
    if (IsCached(cacheDir_, file)) {
      // downloadJob_ runs parallel to files_, and job numbers count only uncached files. Example:
      // A cached, B and C missing gives {-1, 0, 1}.
      downloadJob_.push_back(-1);
    } else {
      downloadJob_.push_back(static_cast<int>(jobs.size()));
      jobs.push_back({file.source, CachePath(cacheDir_, file)});
    }
  }
  download_ = std::make_unique<DownloadSimulation>(std::move(jobs), filesPerSecond, time);
}

int AccumulatedStream::Next(std::string& record, std::string& fileName) {
  while (file_ < files_.size()) {
    // switchReported_ stops the next call from returning kFileSwitched again for the same file.
    if (file_ > 0 && !switchReported_) {
      switchReported_ = true;
      return result::kFileSwitched;
    }
    if (!loaded_) {
      // A nonzero status leaves loaded_ false, so a later call tries the load again, for example
      // while the file is still downloading.
      if (const int status = LoadCurrent(); status != 0) return status;
    }
    if (next_ < records_.size()) {
      record = records_[next_++];
      fileName = files_[file_].fileName;
      return static_cast<int>(record.size());
    }
    // Past the file's last record, the per-file state resets for the next file; kEndOfData comes
    // only after the last file.
    ++file_;
    switchReported_ = false;
    loaded_ = false;
    records_.clear();
    next_ = 0;
  }
  return result::kEndOfData;
}

void AccumulatedStream::Unread() {
  // Steps back only within the current file; right after a move to the next file next_ is 0 and
  // nothing changes.
  if (next_ > 0) --next_;
}

int AccumulatedStream::LoadCurrent() {
  const int job = downloadJob_[file_];
  if (job >= 0) {
    download_->CatchUp();
    // A job counts as finished once Done() is above its index; an unfinished job gives
    // kDownloadFailed if given up, else kDownloading.
    if (job >= download_->Done()) {
      return download_->GivenUp(job) ? result::kDownloadFailed : result::kDownloading;
    }
  }
  std::string bytes;
  // Any failure to read the cached copy is given as kFileNotFound.
  if (ReadServiceFile(CachePath(cacheDir_, files_[file_]), bytes) != FileRead::Ok) {
    return result::kFileNotFound;
  }
  records_ = SplitRecords(bytes);
  next_ = 0;
  loaded_ = true;
  return 0;
}

int AccumulatedStream::DownloadStatus() {
  download_->CatchUp();
  if (download_->Failed()) return result::kDownloadFailed;
  // When nothing has failed, the status is the count of finished downloads.
  return download_->Done();
}

void AccumulatedStream::StopDownload() {
  download_->CatchUp();
  download_->Stop();
}

}  // namespace jvlink
