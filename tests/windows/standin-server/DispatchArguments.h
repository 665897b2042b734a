#pragma once
// The arguments of one IDispatch::Invoke, checked against a method's
// signature before anything runs: in-arguments are read (converted the way
// automation converts), out-arguments must be by-reference slots of the right
// type. Indexes are in declaration order; DISPPARAMS holds them reversed.
#include <ole2.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

enum class Argument { InText, InInteger, OutInteger, OutText };

class DispatchArguments {
 public:
  explicit DispatchArguments(DISPPARAMS& parameters) : parameters_(parameters) {}

  // S_OK, or the DISP_E_* code with badArgument set the way Invoke reports it.
  HRESULT Check(std::span<const Argument> signature, UINT* badArgument);

  // After a successful Check. In-arguments are UTF-8.
  const std::string& Text(size_t index) const { return texts_[index]; }
  long Integer(size_t index) const { return integers_[index]; }
  // The current value of an out-integer (the caller's buffer size of JVRead).
  long OutInteger(size_t index) const;
  void SetInteger(size_t index, long value);
  void SetText(size_t index, std::wstring_view text);
  // A null BSTR, as a careless control might leave it.
  void SetNullText(size_t index);

 private:
  VARIANTARG& At(size_t index) const;
  HRESULT Read(size_t index, Argument kind);
  // Replaces an out-text with value, which the caller then owns.
  void Place(size_t index, BSTR value);

  DISPPARAMS& parameters_;
  std::vector<std::string> texts_;
  std::vector<long> integers_;
};

}  // namespace standin
