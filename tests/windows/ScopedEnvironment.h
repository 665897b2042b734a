#pragma once
// Sets an environment variable of this process for one scope and puts the
// old value back after it. The stand-in server runs in this process, so it
// reads what the test set when it makes its object.
#include <windows.h>

#include <optional>
#include <string>

class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::wstring name_;
  std::optional<std::wstring> previous_;
};
