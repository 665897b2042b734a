#pragma once
// Calls on a JV-Link written down one line per call, with every result and out
// value (records byte for byte), so that two JV-Links given the same calls can
// be compared call by call.
#include <string>
#include <vector>

#include "jvlink/JvLink.h"

class JvLinkTranscript {
 public:
  explicit JvLinkTranscript(jvlink::JvLink& jvLink) : jvLink_(jvLink) {}

  int Init(const std::string& softwareId);
  int SetUIProperties();
  // Waits a moment after a successful open, so that the downloads are done.
  int Open(const std::string& dataspec, const std::string& fromtime, int option);
  int Status();
  int Read(int bufferSize);
  int RTOpen(const std::string& dataspec, const std::string& key);
  int Cancel();
  int Close();
  // JVRead until 0 or a result below -3; the last result.
  int ReadToEnd(int bufferSize);

  const std::vector<std::string>& lines() const { return lines_; }
  int records() const { return records_; }

 private:
  int Note(std::string call, int result);

  jvlink::JvLink& jvLink_;
  std::vector<std::string> lines_;
  int records_ = 0;
};

// The same calls with the same results: the first line that differs, if any.
void ExpectSameTranscript(const JvLinkTranscript& expected, const JvLinkTranscript& actual);
