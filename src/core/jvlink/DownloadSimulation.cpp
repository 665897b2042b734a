/*
 * Simulates a download lazily, without a background thread: CatchUp works out from the steady
 * clock and the rate how many files should be complete by now. It then copies the missing ones, in
 * job order, from source to target, and stops at the first copy that fails. Stop and a failure
 * both freeze the done count.
 */
#include "jvlink/DownloadSimulation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "io/FileIo.h"
#include "jvlink/ServiceFile.h"

namespace jvlink {

namespace {

// A failed read, directory creation or write all count as a failed copy; the write goes through
// io::WriteFileAtomic.
bool CopyIntoCache(const DownloadSimulation::Job& job) {
  std::string bytes;
  if (ReadServiceFile(job.source, bytes) != FileRead::Ok) return false;
  std::error_code ec;
  std::filesystem::create_directories(job.target.parent_path(), ec);
  if (ec) return false;
  return io::WriteFileAtomic(job.target, bytes).ok();
}

}  // namespace

DownloadSimulation::DownloadSimulation(std::vector<Job> jobs, double filesPerSecond,
                                       const SteadyTime& time)
    : jobs_(std::move(jobs)), filesPerSecond_(filesPerSecond), time_(time), start_(time.Now()) {}

void DownloadSimulation::CatchUp() {
  if (stopped_ || failed_ || done_ == Count()) return;
  const double seconds = std::chrono::duration<double>(time_.Now() - start_).count();
  // Example: after 2.5 s at 4 files per second, floor(10.0) gives 10 files due. max keeps a
  // negative elapsed time at zero.
  const double due = std::floor(std::max(0.0, seconds) * filesPerSecond_);
  // The comparison is made on the double before the cast, so a very large due value is clamped to
  // Count and not cast to int.
  const int target = due >= Count() ? Count() : static_cast<int>(due);
  while (done_ < target) {
    if (!CopyIntoCache(jobs_[done_])) {
      failed_ = true;
      return;
    }
    ++done_;
  }
}

void DownloadSimulation::Stop() { stopped_ = true; }

}  // namespace jvlink
