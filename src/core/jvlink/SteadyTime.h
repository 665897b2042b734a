#pragma once
// Elapsed real time for the simulated downloads. Wall-clock time (app::Clock)
// can jump; downloads need a steady source, and tests need one they can move
// forward without sleeping.
#include <chrono>

namespace jvlink {

class SteadyTime {
 public:
  using Duration = std::chrono::steady_clock::duration;
  virtual ~SteadyTime() = default;
  // Time since an arbitrary fixed origin; never goes backwards.
  virtual Duration Now() const = 0;
};

class SystemSteadyTime : public SteadyTime {
 public:
  Duration Now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
};

// Stands still until advanced.
class ManualSteadyTime : public SteadyTime {
 public:
  Duration Now() const override { return now_; }
  void Advance(Duration by) { now_ += by; }

 private:
  Duration now_{};
};

}  // namespace jvlink
