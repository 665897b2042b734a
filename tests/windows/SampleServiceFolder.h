#pragma once
// One sample service folder (two race days from 2026-11-07, as jvlink-sample
// writes them) for the whole test program, in a scratch folder removed at the
// end. Downloads complete within a millisecond, so a stream read after a
// short pause never meets -3 and two runs give the same results.
#include <filesystem>
#include <string>
#include <vector>

class SampleServiceFolder {
 public:
  static const SampleServiceFolder& Get();

  const std::filesystem::path& dir() const { return dir_; }
  // Keys of the realtime files of dataspec ("0B41": race keys, "0B12": days), sorted.
  std::vector<std::string> RealtimeKeys(const std::string& dataspec) const;
  // Forgets every download, as before the first JVOpen.
  void ClearCache() const;

  ~SampleServiceFolder();

 private:
  SampleServiceFolder();
  std::filesystem::path scratch_;
  std::filesystem::path dir_;
};
