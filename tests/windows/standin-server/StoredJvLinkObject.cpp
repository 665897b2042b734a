/*
 * Serves the stored-data JV-Link service through late-bound IDispatch, with a test plan that can
 * make reads fail or return malformed data. Create finds the service folder, builds the object and
 * hands out its IDispatch; each object holds one server reference from construction to
 * destruction. GetIDsOfNames maps a method name to 1 plus its Operation value. Invoke checks the
 * arguments against that operation's signature, then Run calls the service and writes the out
 * arguments back. Read counts records since the last Open or RTOpen and asks the MisbehaviourPlan
 * whether to misbehave at that record.
 */
#include "StoredJvLinkObject.h"

#include <new>
#include <string>

#include "DispatchArguments.h"
#include "ServerLifetime.h"
#include "StandinIdentity.h"
#include "jvlink/ServiceDiscovery.h"
#include "jvlink/com/WideCp932.h"
#include "os/WideText.h"

namespace standin {

using jvlink::Operation;

namespace {

// Each array gives the argument kind at each position that Run and Read index. Operations with no
// entry in Signature get an empty signature.
constexpr Argument kInitArguments[] = {Argument::InText};
constexpr Argument kOpenArguments[] = {Argument::InText,     Argument::InText,
                                       Argument::InInteger,  Argument::OutInteger,
                                       Argument::OutInteger, Argument::OutText};
constexpr Argument kReadArguments[] = {Argument::OutText, Argument::OutInteger, Argument::OutText};
constexpr Argument kRTOpenArguments[] = {Argument::InText, Argument::InText};

std::span<const Argument> Signature(Operation operation) {
  switch (operation) {
    case Operation::Init:
      return kInitArguments;
    case Operation::Open:
      return kOpenArguments;
    case Operation::Read:
      return kReadArguments;
    case Operation::RTOpen:
      return kRTOpenArguments;
    default:
      return {};
  }
}

// DISPIDs 1 to 8 are the operations in their enum order.
constexpr DISPID kFirstId = 1;
// Close must stay the last enumerator of Operation. Otherwise later operations fall outside the
// DISPID range that Invoke accepts.
constexpr int kOperationCount = static_cast<int>(Operation::Close) + 1;

std::wstring WideName(Operation operation) {
  return os::WideFromUtf8(jvlink::OperationName(operation));
}

// Fills the exception that goes back with DISP_E_EXCEPTION, putting the record number into the
// description. With a null pointer the caller gets only the HRESULT.
void FillException(EXCEPINFO* exception, int record) {
  if (exception == nullptr) return;
  *exception = EXCEPINFO{};
  exception->scode = E_UNEXPECTED;
  exception->bstrSource = SysAllocString(kProgId);
  const std::wstring description =
      os::WideFromUtf8("テスト用の例外（JVRead " + std::to_string(record) + " 件目）");
  exception->bstrDescription = SysAllocString(description.c_str());
}

// A character outside CP932 (U+1F600, a surrogate pair) in front of the record.
std::wstring UnmappableRecord(const std::wstring& record) { return L"\xD83D\xDE00" + record; }

}  // namespace

// Returns ERROR_PATH_NOT_FOUND as an HRESULT when no service folder is found, and reports any
// throw from construction as E_OUTOFMEMORY. The object starts with one reference and
// QueryInterface adds the caller's. Release then drops the first one, so a failed query deletes
// the object.
HRESULT StoredJvLinkObject::Create(REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  const auto serviceDir = jvlink::FindService({});
  if (!serviceDir) return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
  StoredJvLinkObject* made = nullptr;
  try {
    made = new StoredJvLinkObject(*serviceDir);
  } catch (...) {
    return E_OUTOFMEMORY;
  }
  const HRESULT hr = made->QueryInterface(interfaceId, object);
  made->Release();
  return hr;
}

// clock_ is declared before service_, so it is fully built before service_ receives it.
StoredJvLinkObject::StoredJvLinkObject(const std::filesystem::path& serviceDir)
    : service_(serviceDir, clock_), misbehaviours_(MisbehaviourPlan::FromEnvironment()) {
  AddServerReference();
}

StoredJvLinkObject::~StoredJvLinkObject() { ReleaseServerReference(); }

HRESULT StoredJvLinkObject::QueryInterface(REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  // IUnknown and IDispatch both return the same pointer, which keeps COM identity comparisons of
  // IUnknown consistent.
  if (interfaceId == IID_IUnknown || interfaceId == IID_IDispatch) {
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG StoredJvLinkObject::AddRef() { return ++references_; }

ULONG StoredJvLinkObject::Release() {
  // The count is copied before any delete, so the return value never reads a freed member.
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT StoredJvLinkObject::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

// There is no type library, so every index is out of range.
HRESULT StoredJvLinkObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info != nullptr) *info = nullptr;
  return DISP_E_BADINDEX;
}

HRESULT StoredJvLinkObject::GetIDsOfNames(REFIID interfaceId, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) {
  if (interfaceId != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
  ids[0] = DISPID_UNKNOWN;
  // Only the first name is compared: ordinally and ignoring case, so "jvread" also maps to
  // JVRead's DISPID.
  for (int i = 0; i < kOperationCount; ++i) {
    const std::wstring name = WideName(static_cast<Operation>(i));
    if (names[0] != nullptr &&
        CompareStringOrdinal(names[0], -1, name.c_str(), -1, TRUE) == CSTR_EQUAL) {
      ids[0] = kFirstId + i;
    }
  }
  // No method takes named arguments.
  for (UINT i = 1; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  // Passing any argument names makes the call fail, even when ids[0] was found.
  return ids[0] == DISPID_UNKNOWN || count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT StoredJvLinkObject::Invoke(DISPID id, REFIID interfaceId, LCID, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* badArgument) {
  if (interfaceId != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  // Only method calls pass. A pure property get or put on a valid DISPID returns
  // DISP_E_MEMBERNOTFOUND, while DISPATCH_METHOD | DISPATCH_PROPERTYGET is accepted.
  if (id < kFirstId || id >= kFirstId + kOperationCount || (flags & DISPATCH_METHOD) == 0) {
    return DISP_E_MEMBERNOTFOUND;
  }
  if (parameters == nullptr) return E_INVALIDARG;
  const auto operation = static_cast<Operation>(id - kFirstId);
  DispatchArguments arguments(*parameters);
  HRESULT hr = arguments.Check(Signature(operation), badArgument);
  if (FAILED(hr)) return hr;
  long value = 0;
  // Cleared before every call, so a result misbehaviour chosen by an earlier Read cannot shape
  // this call's result.
  resultMisbehaviour_.reset();
  try {
    hr = Run(operation, arguments, value, exception);
  } catch (...) {
    return E_OUTOFMEMORY;  // nothing but allocation throws in the service
  }
  // Without a result VARIANT, the out arguments are still written; only the return value is
  // dropped.
  if (FAILED(hr) || result == nullptr) return hr;
  VariantInit(result);
  // TextResult sends 42 as the string "42". ShortResult truncates to 16 bits, so 70000 becomes
  // 4464.
  if (resultMisbehaviour_ == Misbehaviour::TextResult) {
    V_VT(result) = VT_BSTR;
    V_BSTR(result) = SysAllocString(std::to_wstring(value).c_str());
  } else if (resultMisbehaviour_ == Misbehaviour::ShortResult) {
    V_VT(result) = VT_I2;
    V_I2(result) = static_cast<SHORT>(value);
  } else {
    V_VT(result) = VT_I4;
    V_I4(result) = value;
  }
  return S_OK;
}

HRESULT StoredJvLinkObject::Run(Operation operation, DispatchArguments& arguments, long& result,
                                EXCEPINFO* exception) {
  switch (operation) {
    case Operation::Init:
      result = service_.JVInit(arguments.Text(0));
      return S_OK;
    case Operation::SetUIProperties:
      result = service_.JVSetUIProperties();
      return S_OK;
    case Operation::Open: {
      // Open and RTOpen restart the count, so plan record numbers start at 1 after each open.
      recordsSinceOpen_ = 0;
      int readcount = 0;
      int downloadcount = 0;
      std::string lastfiletimestamp;
      result = service_.JVOpen(arguments.Text(0), arguments.Text(1),
                               static_cast<int>(arguments.Integer(2)), readcount, downloadcount,
                               lastfiletimestamp);
      arguments.SetInteger(3, readcount);
      arguments.SetInteger(4, downloadcount);
      arguments.SetText(5, os::WideFromUtf8(lastfiletimestamp));
      return S_OK;
    }
    case Operation::Status:
      result = service_.JVStatus();
      return S_OK;
    case Operation::Read:
      return Read(arguments, result, exception);
    case Operation::RTOpen:
      recordsSinceOpen_ = 0;
      result = service_.JVRTOpen(arguments.Text(0), arguments.Text(1));
      return S_OK;
    case Operation::Cancel:
      result = service_.JVCancel();
      return S_OK;
    case Operation::Close:
      result = service_.JVClose();
      return S_OK;
  }
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT StoredJvLinkObject::Read(DispatchArguments& arguments, long& result, EXCEPINFO* exception) {
  std::string buff;
  // size goes in as the caller's current out value and comes back as whatever JVRead leaves in it.
  int size = static_cast<int>(arguments.OutInteger(1));
  std::string filename;
  const int code = service_.JVRead(buff, size, filename);
  // Only a call that hands out a record counts, as a fault at record k of
  // the stored-data service does; the record it would have given is lost
  // with the failure.
  std::optional<Misbehaviour> misbehaviour;
  // The third read that returns a positive code is record 3 for the plan.
  if (code > 0) misbehaviour = misbehaviours_.AtRecord(++recordsSinceOpen_);
  if (misbehaviour == Misbehaviour::Exception) {
    FillException(exception, recordsSinceOpen_);
    return DISP_E_EXCEPTION;
  }
  result = code;
  std::wstring record = jvlink::com::WideFromCp932(buff);
  if (misbehaviour == Misbehaviour::Unmappable) record = UnmappableRecord(record);
  // The reported length is one more than the code the service gave.
  if (misbehaviour == Misbehaviour::WrongLength) result = code + 1;
  if (misbehaviour == Misbehaviour::NullRecord) {
    arguments.SetNullText(0);
  } else {
    arguments.SetText(0, record);
  }
  arguments.SetInteger(1, size);
  arguments.SetText(2, os::WideFromUtf8(filename));
  // Read only fills a long, so these two are stored here and applied when Invoke builds the result
  // VARIANT.
  if (misbehaviour == Misbehaviour::TextResult || misbehaviour == Misbehaviour::ShortResult) {
    resultMisbehaviour_ = misbehaviour;
  }
  return S_OK;
}

}  // namespace standin
