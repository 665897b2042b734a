#include "os/ChildProcessCommandLine.h"

#include "os/WideText.h"

namespace os {

namespace {

// Backslashes are literal except in a run that ends at a quotation mark: there
// each pair is one backslash, and an odd one makes the mark literal. So a run
// before a literal mark, or before the closing mark, is doubled.
void AppendQuoted(std::wstring& line, const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += arg;
    return;
  }
  line += L'"';
  size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    line += c;
    backslashes = 0;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

}  // namespace

std::wstring WindowsCommandLine(const std::vector<std::string>& argv) {
  std::wstring line;
  for (size_t i = 0; i < argv.size(); ++i) {
    if (i == 0) {
      line = L'"' + WideFromUtf8(argv[0]) + L'"';
      continue;
    }
    line += L' ';
    AppendQuoted(line, WideFromUtf8(argv[i]));
  }
  return line;
}

}  // namespace os
