#pragma once
// Reading the files of fixed-length records (one stored line per record)
// line by line, so that a single damaged line cannot shift the records after
// it: a line of the wrong length is dropped, or blanked where the line's
// position is its meaning.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace race {

enum class BadLine {
  Drop,   // the list keeps only lines of the right length
  Blank,  // a bad line becomes spaces, keeping every position
};

// The lines of `path` that are `lineLength` bytes long (the record without its
// CR LF). Nothing when the file does not exist or cannot be read.
std::optional<std::vector<std::string>> ReadRecordLines(const std::filesystem::path& path,
                                                        int lineLength, BadLine bad);

// Views of the lines of file bytes that are `lineLength` bytes long, in file
// order; the bytes must outlive the views.
std::vector<std::string_view> RecordLineViews(std::string_view bytes, int lineLength);

}  // namespace race
