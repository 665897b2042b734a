#pragma once
// The settings file: sections in square brackets and key=value lines, CP932
// text with CR LF line ends. Nothing is cached: every read opens the file
// again and every write rewrites it at once, so the main window and the
// dialogs always see each other's latest values.
//
// Section and key names match without regard to ASCII case. Blanks around
// names and values are ignored. Comments, blank lines, unknown sections and
// keys and unparseable lines are kept as they are when the file is rewritten.
// Texts in and out are UTF-8.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "io/Status.h"

namespace app {

class IniFile {
 public:
  explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}
  const std::filesystem::path& path() const { return path_; }

  // Decimal text with an optional sign; anything else, an out-of-range number
  // or a missing key gives the default.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  // An integer: 0 is false, any other number true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
  // The value with one enclosing pair of "" or ｢｣ removed; "" and ｢｣ alone read
  // as empty. A missing key gives the default; a present but empty key gives "".
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue = "") const;

  io::Status WriteInteger(std::string_view section, std::string_view key, int value);
  io::Status WriteBool(std::string_view section, std::string_view key, bool value);  // 1 or 0
  io::Status WriteString(std::string_view section, std::string_view key, std::string_view value);

 private:
  // The stored value, trimmed and with its quote pair removed, as CP932 bytes.
  std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;

  std::filesystem::path path_;
};

}  // namespace app
