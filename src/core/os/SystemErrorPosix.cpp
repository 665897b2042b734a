/*
 * Maps an errno value to strerror's text; LastSystemErrorText reads errno at the moment of the
 * call.
 */
#include "os/SystemError.h"

#include <cerrno>
#include <cstring>

namespace os {

std::string SystemErrorText(long code) { return std::strerror(static_cast<int>(code)); }

std::string LastSystemErrorText() { return SystemErrorText(errno); }

}  // namespace os
