// Making the COM JV-Link and the presence check: a ProgID that is not
// registered, an object that is not a JV-Link and a stand-in without its
// service folder are reported in words, never a crash.
#include <gtest/gtest.h>

#include "ComTestSupport.h"
#include "jvlink/ServiceDiscovery.h"
#include "jvlink/com/ComObjectPresence.h"
#include "standin-server/StandinIdentity.h"

namespace {

using jvlink::com::CheckComObjectPresent;
using jvlink::com::CreateComJvLink;

using ComJvLinkCreationTest = ComTest;

TEST_F(ComJvLinkCreationTest, PresenceCheckFindsOnlyRegisteredObjects) {
  EXPECT_TRUE(CheckComObjectPresent(standin::kProgIdUtf8).present);
  // The stand-in is registered under its own name and does not stand in for
  // the control's: the test prefix has no JV-Link.
  for (const std::string progId : {"Palisandro.NoSuchControl", jvlink::com::kJvLinkProgId, ""}) {
    SCOPED_TRACE(progId);
    const auto presence = CheckComObjectPresent(progId);
    EXPECT_FALSE(presence.present);
    EXPECT_NE(presence.reason.find(progId + " が登録されていません"), std::string::npos)
        << presence.reason;
  }
}

TEST_F(ComJvLinkCreationTest, CreationReportsWhyItFailed) {
  const struct {
    const char* progId;
    const char* problem;
  } cases[] = {
      {"Palisandro.NoSuchControl", "Palisandro.NoSuchControl が登録されていません"},
      // A registered automation object that has none of the eight methods.
      {"Scripting.Dictionary", "Scripting.Dictionary はJV-Linkとして使えません：メソッド JVInit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progId);
    const auto creation =
        CreateComJvLink(c.progId, [this](const std::string& text) { reports.push_back(text); });
    EXPECT_EQ(creation.jvLink, nullptr);
    EXPECT_NE(creation.problem.find(c.problem), std::string::npos) << creation.problem;
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(ComJvLinkCreationTest, StandinWithoutServiceFolderCannotBeCreated) {
  const ScopedEnvironment missing(jvlink::kServiceDirEnvironmentVariable, "Z:\\no\\such\\folder");
  const auto creation = CreateComJvLink(standin::kProgIdUtf8, nullptr);
  EXPECT_EQ(creation.jvLink, nullptr);
  EXPECT_NE(creation.problem.find("を作成できません"), std::string::npos) << creation.problem;
}

}  // namespace
