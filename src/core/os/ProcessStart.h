#pragma once
// What a command-line program needs at its start on either system: its
// arguments as UTF-8 (Windows hands main() the ANSI code page, which loses
// Japanese folder names) and a console that shows UTF-8 output.
#include <string>
#include <vector>

namespace os {

// The arguments after the program name.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Lets a Windows console show the UTF-8 the program prints; nothing on Linux.
void UseUtf8Console();

}  // namespace os
