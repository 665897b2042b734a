/*
 * Gives the sample generator tests a scratch folder that is deleted with all its contents when its
 * Scratch goes out of scope, plus byte-exact helpers to read, split, rejoin and write record
 * files. Records and WriteRecords undo each other: every record keeps its CR LF, so joining them
 * gives back the original bytes.
 */
#pragma once
// Scratch folders and record edits for the sample generator tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestPlatform.h"

namespace sampletest {

class Scratch {
 public:
  Scratch() {
    path_ = testplatform::MakeScratchFolder("jvsample");
    // An empty path is only reported as a test failure; the object is still built.
    if (path_.empty()) ADD_FAILURE() << "no scratch folder";
  }
  ~Scratch() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
  }
  // Copying is deleted because each copy would remove the same folder.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The records of a file, each with its CR LF.
inline std::vector<std::string> Records(const std::filesystem::path& file) {
  std::vector<std::string> records;
  const std::string text = ReadAll(file);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    // A last record without CR LF runs to the end of the text.
    end = end == std::string::npos ? text.size() : end + 2;
    records.push_back(text.substr(start, end - start));
    start = end;
  }
  return records;
}

inline void WriteRecords(const std::filesystem::path& file,
                         const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& r : records) text += r;
  WriteAll(file, text);
}

// The bytes of a 1-based field.
inline std::string FieldOf(const std::string& record, int position, int width) {
  // Position 1 is offset 0; a field running past the end is shortened by substr.
  return record.substr(static_cast<size_t>(position - 1), static_cast<size_t>(width));
}

}  // namespace sampletest
