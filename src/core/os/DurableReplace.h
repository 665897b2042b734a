#pragma once
// Replacing a file's whole contents so that a crash, a power cut or a full
// disk leaves either the old file or the new one, never a mixture: the bytes
// go to a temporary file in the same folder, are flushed to disk, and the
// temporary file is moved over the target in one step.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace os {

struct ReplaceFailure {
  enum class Step { kWrite, kReplace };
  Step step = Step::kWrite;
  std::string reason;  // the system's words
};

// nullopt when path now holds bytes; otherwise path is as it was and no
// temporary file is left behind.
std::optional<ReplaceFailure> ReplaceFileDurably(const std::filesystem::path& path,
                                                 std::string_view bytes);

}  // namespace os
