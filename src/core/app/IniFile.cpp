#include "app/IniFile.h"

#include <charconv>
#include <vector>

#include "app/IniSyntax.h"
#include "app/OptionalFile.h"
#include "io/FileIo.h"
#include "keiba/Cp932.h"

namespace app {

namespace {

using ini::Line;

// Line index of the first section header with this name; -1 when absent.
long FindSection(const std::vector<std::string>& lines, std::string_view section) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line line = ini::ParseLine(lines[i]);
    if (line.kind == Line::Kind::Section && ini::NamesMatch(line.name, section)) {
      return static_cast<long>(i);
    }
  }
  return -1;
}

// One past the last line of the section whose header is at header.
size_t SectionEnd(const std::vector<std::string>& lines, size_t header) {
  size_t end = header + 1;
  while (end < lines.size() && ini::ParseLine(lines[end]).kind != Line::Kind::Section) ++end;
  return end;
}

// Line index of the key within [begin, end); -1 when absent.
long FindKey(const std::vector<std::string>& lines, size_t begin, size_t end,
             std::string_view key) {
  for (size_t i = begin; i < end; ++i) {
    const Line line = ini::ParseLine(lines[i]);
    if (line.kind == Line::Kind::Key && ini::NamesMatch(line.name, key)) {
      return static_cast<long>(i);
    }
  }
  return -1;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

// A name that would read back as something else, or break the file's layout,
// is refused rather than written.
io::Status CheckName(std::string_view name, std::string_view what, std::string_view forbidden) {
  const bool bad = name.empty() || ini::TrimBlanks(name) != name || HasLineBreak(name) ||
                   name.find_first_of(forbidden) != name.npos;
  if (bad) {
    return io::Status::InvalidArgument("設定の" + std::string(what) + "名 \"" + std::string(name) +
                                       "\" は使えません。");
  }
  return io::Status::Ok();
}

bool ParseDecimal(std::string_view text, int& out) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end;
}

}  // namespace

std::optional<std::string> IniFile::ReadValue(std::string_view section,
                                              std::string_view key) const {
  std::string bytes;
  // An unreadable file reads like a missing one: every key gives its default.
  if (!ReadOptionalFile(path_, bytes).ok()) return std::nullopt;
  const std::vector<std::string> lines = io::SplitLines(bytes);
  const long header = FindSection(lines, cp932::FromUtf8(section));
  if (header < 0) return std::nullopt;
  const size_t begin = static_cast<size_t>(header) + 1;
  const long at = FindKey(lines, begin, SectionEnd(lines, begin - 1), cp932::FromUtf8(key));
  if (at < 0) return std::nullopt;
  return std::string(ini::Unquote(ini::ParseLine(lines[static_cast<size_t>(at)]).value));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  const std::optional<std::string> value = ReadValue(section, key);
  int number = 0;
  return value && ParseDecimal(*value, number) ? number : defaultValue;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  const std::optional<std::string> value = ReadValue(section, key);
  return value ? cp932::ToUtf8(*value) : std::string(defaultValue);
}

io::Status IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

io::Status IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  return WriteString(section, key, value ? "1" : "0");
}

io::Status IniFile::WriteString(std::string_view section, std::string_view key,
                                std::string_view value) {
  if (io::Status s = CheckName(section, "セクション", "[]"); !s.ok()) return s;
  if (io::Status s = CheckName(key, "キー", "=[;"); !s.ok()) return s;
  const cp932::Conversion encoded = cp932::Encode(value);
  if (!encoded.valid || HasLineBreak(value)) {
    return io::Status::InvalidArgument("[" + std::string(section) + "] " + std::string(key) +
                                       " の値 \"" + std::string(value) +
                                       "\" は設定ファイルに書けない文字を含んでいます。");
  }
  const std::string sectionBytes = cp932::FromUtf8(section);
  const std::string keyBytes = cp932::FromUtf8(key);

  std::string bytes;
  // Never replace a file that exists but could not be read: its settings would be lost.
  if (io::Status read = ReadOptionalFile(path_, bytes); !read.ok()) {
    return io::Status::IoError("設定ファイルを更新できません: " + read.message());
  }
  std::vector<std::string> lines = io::SplitLines(bytes);
  const long header = FindSection(lines, sectionBytes);
  if (header < 0) {
    if (!lines.empty() && !ini::TrimBlanks(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + sectionBytes + "]");
    lines.push_back(keyBytes + "=" + encoded.text);
  } else {
    const size_t begin = static_cast<size_t>(header) + 1;
    const size_t end = SectionEnd(lines, begin - 1);
    const long at = FindKey(lines, begin, end, keyBytes);
    if (at >= 0) {
      // Keep the key as the file spells it.
      const std::string_view stored = ini::ParseLine(lines[static_cast<size_t>(at)]).name;
      lines[static_cast<size_t>(at)] = std::string(stored) + "=" + encoded.text;
    } else {
      // After the section's last non-blank line, so the blank lines that
      // separate it from the next section stay where they are.
      size_t insert = end;
      while (insert > begin && ini::TrimBlanks(lines[insert - 1]).empty()) --insert;
      lines.insert(lines.begin() + static_cast<long>(insert), keyBytes + "=" + encoded.text);
    }
  }
  io::Status written = io::WriteFileAtomic(path_, io::JoinLinesCrLf(lines));
  if (!written.ok()) return io::Status::IoError("設定を保存できません: " + written.message());
  return written;
}

}  // namespace app
