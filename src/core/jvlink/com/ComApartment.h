#pragma once
// The calling thread's membership of a single-threaded COM apartment, for the
// life of this object. COM objects made in it may be called from this thread
// only; the apartment is left on destruction only if this object joined it
// (CoInitializeEx succeeded, S_FALSE included), so a thread the program (or
// its UI toolkit) set up is left as it was.
#include <windows.h>

#include <thread>

namespace jvlink::com {

class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  // COM can be used on this thread: joined here, or the thread already was in
  // a multithreaded apartment (COM then hosts apartment objects for it).
  bool Usable() const;
  HRESULT JoinResult() const { return joinResult_; }
  bool OnOwnerThread() const { return std::this_thread::get_id() == owner_; }
  // Destroyed from a thread that is not the owner: leaving the apartment there
  // would unbalance that thread's COM, so the membership is left alone.
  void Abandon() { joined_ = false; }

 private:
  HRESULT joinResult_;
  bool joined_;
  std::thread::id owner_;
};

}  // namespace jvlink::com
