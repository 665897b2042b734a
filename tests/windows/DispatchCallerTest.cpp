// Calls by name through IDispatch on the stand-in with arguments a script
// might pass: wrong counts and types come back as words naming the argument,
// and by-reference VARIANTs (what script engines pass) work like typed slots.
#include <gtest/gtest.h>

#include "ComTestSupport.h"
#include "jvlink/com/Bstr.h"
#include "jvlink/com/CallArguments.h"
#include "jvlink/com/ComApartment.h"
#include "jvlink/com/DispatchCaller.h"
#include "jvlink/com/DispatchObjectCreation.h"
#include "standin-server/StandinIdentity.h"

namespace {

using jvlink::com::Bstr;
using jvlink::com::DispatchCaller;
using jvlink::com::IntegerArgument;
using jvlink::com::TextArgument;
using jvlink::com::Variant;
using jvlink::com::VariantOutArgument;

// Indexes into the name list given to Bind, so the order must match it: kInit is the first name
// and kOpen the second.
enum Method { kInit, kOpen };

class DispatchCallerTest : public ComTest {
 protected:
  void SetUp() override {
    std::string problem;
    IDispatch* object = jvlink::com::CreateDispatchObject(standin::kProgIdUtf8, problem);
    ASSERT_NE(object, nullptr) << problem;
    ASSERT_TRUE(caller.Bind(object, {L"jvinit", L"JVOpen"}, problem)) << problem;
  }

  // Members are destroyed in reverse order, so the caller and its bound object go before the
  // apartment does.
  const jvlink::com::ComApartment apartment;
  DispatchCaller caller;
  const Bstr id{L"UNKNOWN"};
  const Bstr dataspec{L"RACEMING"};
  const Bstr fromtime{L"20000101000000"};
};

TEST_F(DispatchCallerTest, BadArgumentsAreNamedInWords) {
  Variant result;
  std::string problem;
  // A one-element array viewed with length 0, because C++ has no zero-length arrays.
  VARIANTARG none[1] = {};
  EXPECT_FALSE(caller.Call(kInit, std::span<VARIANTARG>(none, 0), result, problem));
  EXPECT_NE(problem.find("0x8002000E"), std::string::npos) << problem;  // DISP_E_BADPARAMCOUNT

  // An integer where JVOpen writes its last file timestamp.
  Variant reads, downloads;
  // In declaration order; the sixth slot should be a by-reference text, but a plain integer is
  // passed.
  VARIANTARG arguments[] = {TextArgument(dataspec),
                            TextArgument(fromtime),
                            IntegerArgument(1),
                            VariantOutArgument(*reads.Get()),
                            VariantOutArgument(*downloads.Get()),
                            IntegerArgument(0)};
  // Cleared so that the checks below see only this call's message.
  problem.clear();
  EXPECT_FALSE(caller.Call(kOpen, arguments, result, problem));
  EXPECT_NE(problem.find("0x80020005"), std::string::npos) << problem;  // DISP_E_TYPEMISMATCH
  // The message names the bad argument by its 1-based position in declaration order, not by its
  // DISPPARAMS index.
  EXPECT_NE(problem.find("（第6引数）"), std::string::npos) << problem;
}

TEST_F(DispatchCallerTest, ByReferenceVariantsReceiveTheOutValues) {
  Variant result;
  std::string problem;
  VARIANTARG init[] = {TextArgument(id)};
  ASSERT_TRUE(caller.Call(kInit, init, result, problem)) << problem;
  Variant reads, downloads, timestamp;
  // Option 3 with by-reference VARIANTs that start empty, as a script engine would pass them.
  VARIANTARG arguments[] = {TextArgument(dataspec),
                            TextArgument(fromtime),
                            IntegerArgument(3),
                            VariantOutArgument(*reads.Get()),
                            VariantOutArgument(*downloads.Get()),
                            VariantOutArgument(*timestamp.Get())};
  Variant opened;
  ASSERT_TRUE(caller.Call(kOpen, arguments, opened, problem)) << problem;
  EXPECT_EQ(V_I4(opened.Get()), 0);
  ASSERT_EQ(V_VT(reads.Get()), VT_I4);
  EXPECT_GT(V_I4(reads.Get()), 0);
  EXPECT_EQ(V_I4(downloads.Get()), V_I4(reads.Get()));
  ASSERT_EQ(V_VT(timestamp.Get()), VT_BSTR);
  // 14 characters, the same length as the fromtime text.
  EXPECT_EQ(SysStringLen(V_BSTR(timestamp.Get())), 14u);
}

}  // namespace
