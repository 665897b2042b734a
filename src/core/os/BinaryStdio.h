#pragma once
// Standard input and output carrying a byte protocol (the JV-Link bridge):
// binary on Windows, where the C runtime would otherwise turn LF into CR LF
// and stop reading at a byte 0x1A.
#include <cstdio>

namespace os {

struct ProtocolStreams {
  std::FILE* input;
  std::FILE* output;
};

// Standard input, and standard output moved to a stream of its own: whatever
// else in the process prints to standard output afterwards (a control
// writing notes, a runtime warning) goes to standard error instead, where it
// cannot break the protocol. Both streams are binary.
ProtocolStreams TakeStandardStreamsForProtocol();

}  // namespace os
