#pragma once
// An automation object called by method name through IDispatch, as a script
// would call it. The DISPIDs are looked up once, when the object is bound; a
// call either gives the method's return value or words saying what failed.
#include <ole2.h>

#include <span>
#include <string>
#include <vector>

#include "jvlink/com/Variant.h"

namespace jvlink::com {

class DispatchCaller {
 public:
  // The most arguments a method may take.
  static constexpr size_t kMaxArguments = 8;

  DispatchCaller() = default;
  ~DispatchCaller();
  DispatchCaller(const DispatchCaller&) = delete;
  DispatchCaller& operator=(const DispatchCaller&) = delete;

  // Takes over one reference to object and looks up every name; method i of
  // Call is names[i]. False, with the name the object does not know, when a
  // lookup fails; the object is released then.
  bool Bind(IDispatch* object, const std::vector<std::wstring>& names, std::string& problem);

  // Calls method with arguments in declaration order (DISPPARAMS wants them
  // reversed; that is done here). By-reference arguments are written by the
  // callee. False, with the words, when the call itself failed.
  bool Call(size_t method, std::span<VARIANTARG> arguments, Variant& result, std::string& problem);

  // Forgets the object without releasing it: for a destructor running on a
  // thread that must not touch it.
  void Abandon() { object_ = nullptr; }

 private:
  void Release();

  IDispatch* object_ = nullptr;
  std::vector<DISPID> ids_;
};

}  // namespace jvlink::com
