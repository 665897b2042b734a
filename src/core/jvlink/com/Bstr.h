#pragma once
// A BSTR with one owner, freed when the owner goes: no path through a COM call
// leaks one, and the read loop makes hundreds of thousands of them.
#include <ole2.h>

#include <string_view>

namespace jvlink::com {

class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::wstring_view text);
  ~Bstr() { SysFreeString(value_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;

  BSTR Get() const { return value_; }
  // For a by-reference argument: the callee may free what is there and write
  // a new string, which this object then owns.
  BSTR* Slot() { return &value_; }
  bool IsNull() const { return value_ == nullptr; }
  // The whole string, embedded NULs included; empty for a null BSTR.
  std::wstring_view View() const;

 private:
  BSTR value_ = nullptr;
};

}  // namespace jvlink::com
