/*
 * Rebuilds the arguments from the UTF-16 command line, skipping the program name. When parsing
 * fails it falls back to argv as given.
 */
#include <windows.h>
#include <shellapi.h>

#include "os/ProcessStart.h"
#include "os/WideText.h"

namespace os {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(Utf8FromWide(wide[i]));
  LocalFree(wide);
  return args;
}

void UseUtf8Console() { SetConsoleOutputCP(CP_UTF8); }

}  // namespace os
