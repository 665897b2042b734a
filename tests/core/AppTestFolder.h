#pragma once
// A scratch folder for tests of the settings file, the error log and the
// application paths, removed again at the end of the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "TestPlatform.h"

namespace apptest {

class ScratchFolder {
 public:
  ScratchFolder() {
    path_ = testplatform::MakeScratchFolder("palisandro");
    if (path_.empty()) ADD_FAILURE() << "no scratch folder";
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes the next atomic rewrite of path fail while path itself stays readable:
// the temporary file the rewrite creates beside it (path + ".tmp" + process
// id) is taken by a folder. Works even as root, where a read-only folder does
// not stop anything.
inline void BlockAtomicRewrite(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  temp += ".tmp" + std::to_string(testplatform::ProcessId());
  std::filesystem::create_directory(temp);
}

}  // namespace apptest
