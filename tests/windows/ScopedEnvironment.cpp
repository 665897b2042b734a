/*
 * Saves the variable's previous value, or its absence, before setting the new one. The destructor
 * puts that state back, and removes the variable if it was unset before.
 */
#include "ScopedEnvironment.h"

#include "os/WideText.h"

namespace {

std::optional<std::wstring> Variable(const std::wstring& name) {
  // With no buffer, the call returns the size needed including the terminator; 0 is taken as "not
  // set".
  const DWORD needed = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
  if (needed == 0) return std::nullopt;
  std::wstring value(needed, L'\0');
  // The second call returns the count without the terminator, so resize drops the trailing NUL.
  value.resize(GetEnvironmentVariableW(name.c_str(), value.data(), needed));
  return value;
}

}  // namespace

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value)
    : name_(os::WideFromUtf8(name)), previous_(Variable(name_)) {
  SetEnvironmentVariableW(name_.c_str(), os::WideFromUtf8(value).c_str());
}

ScopedEnvironment::~ScopedEnvironment() {
  // Passing nullptr removes the variable, which restores an originally unset state.
  SetEnvironmentVariableW(name_.c_str(), previous_ ? previous_->c_str() : nullptr);
}
