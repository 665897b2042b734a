#pragma once
// The COM JV-Link behind CreateComJvLink (ComJvLink.h): the eight operations
// as IDispatch calls on one automation object.
#include <ole2.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "jvlink/FaultPlan.h"
#include "jvlink/JvLink.h"
#include "jvlink/com/ComApartment.h"
#include "jvlink/com/ComJvLink.h"
#include "jvlink/com/DispatchCaller.h"

namespace jvlink::com {

class ComJvLink : public JvLink {
 public:
  // Joins the calling thread's apartment; Connect makes the object.
  explicit ComJvLink(ProblemReporter reporter);
  ~ComJvLink() override;

  // Makes the object of progId and looks up the eight methods; false with the
  // words when that fails.
  bool Connect(const std::string& progId, std::string& problem);

  int JVInit(const std::string& softwareId) override;
  int JVSetUIProperties() override;
  int JVOpen(const std::string& dataspec, const std::string& fromtime, int option, int& readcount,
             int& downloadcount, std::string& lastfiletimestamp) override;
  int JVStatus() override;
  int JVRead(std::string& buff, int& size, std::string& filename) override;
  int JVRTOpen(const std::string& dataspec, const std::string& key) override;
  int JVCancel() override;
  int JVClose() override;

 private:
  // The method's integer result, or nullopt after a report.
  std::optional<int> Invoke(Operation operation, std::span<VARIANTARG> arguments);
  // The same with -401 for a failed call.
  int Result(Operation operation, std::span<VARIANTARG> arguments);
  void Report(const std::string& text) const;
  void ReportFailure(Operation operation, const std::string& what) const;
  // The record in buff and its byte count, or -401 after a report.
  int TakeRecord(int returned, std::wstring_view record, std::string& buff, int& size);

  ProblemReporter reporter_;
  ComApartment apartment_;  // before dispatch_: the object goes before the apartment
  DispatchCaller dispatch_;
  bool lengthMismatchReported_ = false;
};

}  // namespace jvlink::com
