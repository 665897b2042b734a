/*
 * Moves the protocol's output onto a fresh descriptor and points descriptor 1 at standard error,
 * falling back to the plain streams when that fails.
 */
#include "os/BinaryStdio.h"

#include <fcntl.h>
#include <unistd.h>

namespace os {

ProtocolStreams TakeStandardStreamsForProtocol() {
  std::fflush(stdout);
  const int protocolOutput = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  if (protocolOutput < 0) return {stdin, stdout};
  std::FILE* output = ::fdopen(protocolOutput, "wb");
  if (output == nullptr) {
    ::close(protocolOutput);
    return {stdin, stdout};
  }
  ::dup2(STDERR_FILENO, STDOUT_FILENO);
  return {stdin, output};
}

}  // namespace os
