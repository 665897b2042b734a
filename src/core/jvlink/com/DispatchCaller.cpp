/*
 * Bind looks up each method name's DISPID once, in order, so Call can pick a method by position.
 * Call reverses the arguments into DISPPARAMS, invokes the method and turns any failure into
 * words. The object is released on rebinding, on a failed lookup and in the destructor.
 */
#include "jvlink/com/DispatchCaller.h"

#include <array>

#include "jvlink/com/ComErrorText.h"
#include "os/WideText.h"

namespace jvlink::com {

DispatchCaller::~DispatchCaller() { Release(); }

void DispatchCaller::Release() {
  if (object_ != nullptr) object_->Release();
  object_ = nullptr;
  ids_.clear();
}

bool DispatchCaller::Bind(IDispatch* object, const std::vector<std::wstring>& names,
                          std::string& problem) {
  // An earlier object is released first, so rebinding never leaks it, and ids_ starts empty so
  // index i matches names[i].
  Release();
  object_ = object;
  if (object_ == nullptr) {
    problem = "オブジェクトがありません";
    return false;
  }
  for (const std::wstring& name : names) {
    LPOLESTR text = const_cast<LPOLESTR>(name.c_str());
    DISPID id = DISPID_UNKNOWN;
    const HRESULT hr = object_->GetIDsOfNames(IID_NULL, &text, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) {
      problem = "メソッド " + os::Utf8FromWide(name) + " がありません：" + HresultText(hr);
      // A failed lookup drops the reference that was handed over, along with the ids found so far.
      Release();
      return false;
    }
    ids_.push_back(id);
  }
  return true;
}

bool DispatchCaller::Call(size_t method, std::span<VARIANTARG> arguments, Variant& result,
                          std::string& problem) {
  // The last check keeps the copy into reversed inside its fixed array.
  if (object_ == nullptr || method >= ids_.size() || arguments.size() > kMaxArguments) {
    problem = "呼び出せるオブジェクトがありません";
    return false;
  }
  std::array<VARIANTARG, kMaxArguments> reversed;
  // Arguments (a, b, c) are stored as (c, b, a).
  for (size_t i = 0; i < arguments.size(); ++i) {
    reversed[arguments.size() - 1 - i] = arguments[i];
  }
  DISPPARAMS parameters{};
  parameters.rgvarg = arguments.empty() ? nullptr : reversed.data();
  parameters.cArgs = static_cast<UINT>(arguments.size());
  EXCEPINFO exception{};
  UINT badArgument = 0;
  const HRESULT hr = object_->Invoke(ids_[method], IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                     &parameters, result.Get(), &exception, &badArgument);
  if (SUCCEEDED(hr)) {
    ClearExceptionInfo(exception);
    return true;
  }
  if (hr == DISP_E_EXCEPTION) {
    // The control raised an error, so its own description from EXCEPINFO becomes the problem text.
    problem = TakeExceptionText(exception);
  } else {
    ClearExceptionInfo(exception);
    problem = HresultText(hr);
    // With three arguments, badArgument 0 is the last one and is reported as 第3引数.
    if ((hr == DISP_E_TYPEMISMATCH || hr == DISP_E_PARAMNOTFOUND) &&
        badArgument < arguments.size()) {
      // badArgument counts from the end, as DISPPARAMS does.
      problem += "（第" + std::to_string(arguments.size() - badArgument) + "引数）";
    }
  }
  // A failed call may leave a partial result; clearing it keeps the caller from reading one.
  VariantClear(result.Get());
  return false;
}

}  // namespace jvlink::com
