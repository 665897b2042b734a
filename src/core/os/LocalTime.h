#pragma once
// The local calendar time of a moment, as the operating system's time zone gives it.
#include <ctime>

namespace os {

std::tm LocalTime(std::time_t moment);

}  // namespace os
