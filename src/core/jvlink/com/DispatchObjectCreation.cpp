/*
 * Turns a UTF-8 ProgID into its class ID and creates that class's object, asking for IDispatch
 * directly. Each failing step gets its own words.
 */
#include "jvlink/com/DispatchObjectCreation.h"

#include <objbase.h>

#include "jvlink/com/ComErrorText.h"
#include "os/WideText.h"

namespace jvlink::com {

IDispatch* CreateDispatchObject(const std::string& progId, std::string& problem) {
  const std::wstring wideProgId = os::WideFromUtf8(progId);
  CLSID classId{};
  HRESULT hr = CLSIDFromProgID(wideProgId.c_str(), &classId);
  if (FAILED(hr)) {
    problem = progId + " が登録されていません：" + HresultText(hr);
    return nullptr;
  }
  IDispatch* object = nullptr;
  hr = CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IDispatch,
                        reinterpret_cast<void**>(&object));
  // A success that still leaves no pointer is reported as E_POINTER, so the caller gets either an
  // object or words.
  if (FAILED(hr) || object == nullptr) {
    problem = progId + " を作成できません：" + HresultText(FAILED(hr) ? hr : E_POINTER);
    return nullptr;
  }
  return object;
}

}  // namespace jvlink::com
