#include "os/BinaryStdio.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace os {

ProtocolStreams TakeStandardStreamsForProtocol() {
  _setmode(_fileno(stdin), _O_BINARY);
  std::fflush(stdout);
  const int protocolOutput = _dup(_fileno(stdout));
  std::FILE* output = protocolOutput < 0 ? nullptr : _fdopen(protocolOutput, "wb");
  if (output == nullptr) {
    if (protocolOutput >= 0) _close(protocolOutput);
    _setmode(_fileno(stdout), _O_BINARY);
    return {stdin, stdout};
  }
  _setmode(protocolOutput, _O_BINARY);
  // Code that writes through the C runtime and code that asks Windows for the
  // standard output handle both land on standard error from here on.
  _dup2(_fileno(stderr), _fileno(stdout));
  SetStdHandle(STD_OUTPUT_HANDLE, GetStdHandle(STD_ERROR_HANDLE));
  return {stdin, output};
}

}  // namespace os
