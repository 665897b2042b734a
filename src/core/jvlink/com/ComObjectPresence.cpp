/*
 * Joins an apartment, makes the object through CreateDispatchObject and releases it at once. The
 * apartment is declared first, so it is left only after the object is gone.
 */
#include "jvlink/com/ComObjectPresence.h"

#include "jvlink/com/ComApartment.h"
#include "jvlink/com/ComErrorText.h"
#include "jvlink/com/DispatchObjectCreation.h"

namespace jvlink::com {

ComObjectPresence CheckComObjectPresent(const std::string& progId) {
  const ComApartment apartment;
  if (!apartment.Usable()) {
    return {false, "COMを使えません：" + HresultText(apartment.JoinResult())};
  }
  ComObjectPresence presence;
  // On failure the words are already in presence.reason, so presence goes back as it is, with
  // present false.
  IDispatch* object = CreateDispatchObject(progId, presence.reason);
  if (object == nullptr) return presence;
  object->Release();
  presence.present = true;
  return presence;
}

}  // namespace jvlink::com
