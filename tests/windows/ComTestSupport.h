#pragma once
// What the COM tests share: the stand-in made through ComJvLink with its
// reports collected, and the same session run on the stored-data service
// directly and through COM on the sample folder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JvLinkTranscript.h"
#include "SampleServiceFolder.h"
#include "ScopedEnvironment.h"
#include "jvlink/com/ComJvLink.h"

using Session = std::function<void(JvLinkTranscript&)>;

struct SessionResults {
  std::vector<std::string> direct;  // the stored-data service's transcript
  int directRecords = 0;
};

class ComTest : public ::testing::Test {
 protected:
  ComTest();

  // The stand-in through ComJvLink, its reports going to reports.
  std::unique_ptr<jvlink::JvLink> MakeStandin();
  // Runs session on the stored-data service and through COM, each from an
  // empty download cache, and expects the same transcript and no report.
  SessionResults ExpectSameThroughCom(const Session& session);

  const SampleServiceFolder& folder;
  ScopedEnvironment serviceDir;
  std::vector<std::string> reports;
};

// Every operation: a set-up and a normal accumulated stream with status polls,
// cancel and close, real-time streams of two races and of a day, a last close.
void RunFullSession(JvLinkTranscript& jvLink, const SampleServiceFolder& folder);
