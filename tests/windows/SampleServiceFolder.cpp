/*
 * Builds the sample service folder once per process, on first use through the function-local
 * static in Get. The folder lives under a temp path named by the process id and is removed when
 * the program ends. RealtimeKeys lists the files in a realtime folder, and ClearCache removes the
 * download cache between runs.
 */
#include "SampleServiceFolder.h"

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "sample/Generator.h"

namespace fs = std::filesystem;

const SampleServiceFolder& SampleServiceFolder::Get() {
  static const SampleServiceFolder folder;
  return folder;
}

SampleServiceFolder::SampleServiceFolder() {
  scratch_ =
      fs::temp_directory_path() / ("palisandro-com-" + std::to_string(GetCurrentProcessId()));
  // Removes anything left by an earlier process that had the same id before generating.
  fs::remove_all(scratch_);
  dir_ = scratch_ / "service";
  sample::GeneratorOptions options;
  options.out = dir_;
  options.firstDay = {2026, 11, 7};
  options.days = 2;
  const io::Status status = sample::GenerateServiceFolder(options);
  if (!status.ok()) throw std::runtime_error("sample folder: " + status.message());
  // A very high rate, so downloads finish almost at once after JVOpen.
  std::ofstream(dir_ / "service.conf", std::ios::binary | std::ios::trunc)
      << "download_files_per_second = 1000000\r\n";
}

SampleServiceFolder::~SampleServiceFolder() {
  // Uses the error_code overload so the destructor never throws at program exit.
  std::error_code ignored;
  fs::remove_all(scratch_, ignored);
}

std::vector<std::string> SampleServiceFolder::RealtimeKeys(const std::string& dataspec) const {
  std::vector<std::string> keys;
  for (const auto& entry : fs::directory_iterator(dir_ / "realtime" / dataspec)) {
    // Keeps the file name without its extension, for .jvd files only.
    if (entry.path().extension() == ".jvd") keys.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified, so sorting makes front() and back() stable.
  std::sort(keys.begin(), keys.end());
  return keys;
}

// remove_all on a missing cache returns without error.
void SampleServiceFolder::ClearCache() const { fs::remove_all(dir_ / "cache"); }
