#pragma once
// The download of the files JVOpen found missing from the cache. Files
// complete one after another at a fixed rate of real time; a file counts as
// downloaded once it has been copied into the cache. Nothing runs in the
// background: every query first catches up with the time that has passed.
#include <filesystem>
#include <vector>

#include "jvlink/SteadyTime.h"

namespace jvlink {

class DownloadSimulation {
 public:
  struct Job {
    std::filesystem::path source;
    std::filesystem::path target;
  };

  DownloadSimulation(std::vector<Job> jobs, double filesPerSecond, const SteadyTime& time);

  // Copies every file whose time has come. A copy that fails ends the
  // download as failed; the files after it are never downloaded.
  void CatchUp();

  // Ends the download where it stands (cancel, close).
  void Stop();

  int Count() const { return static_cast<int>(jobs_.size()); }
  int Done() const { return done_; }
  bool Failed() const { return failed_; }
  // True when job index will never complete (stopped or failed before it).
  bool GivenUp(int index) const { return index >= done_ && (stopped_ || failed_); }

 private:
  std::vector<Job> jobs_;
  double filesPerSecond_;
  const SteadyTime& time_;
  SteadyTime::Duration start_;
  int done_ = 0;
  bool stopped_ = false;
  bool failed_ = false;
};

}  // namespace jvlink
