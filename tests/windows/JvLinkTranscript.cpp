/*
 * Wraps a JvLink so that each call appends one line holding its arguments, out values and result.
 * Out values start as markers (-99 and "untouched"), so a call that leaves one unwritten shows it
 * in the line. Read counts positive results as records. ReadToEnd repeats Read under a fixed
 * bound. ExpectSameTranscript reports the first line where two transcripts differ, then checks
 * that they have the same length.
 */
#include "JvLinkTranscript.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Far more than any stream of the sample folder holds: a loop that never ends
// is a failure, not a hang.
constexpr int kReadLimit = 200000;

}  // namespace

int JvLinkTranscript::Note(std::string call, int result) {
  lines_.push_back(std::move(call) + " -> " + std::to_string(result));
  return result;
}

int JvLinkTranscript::Init(const std::string& softwareId) {
  return Note("JVInit " + softwareId, jvLink_.JVInit(softwareId));
}

int JvLinkTranscript::SetUIProperties() {
  return Note("JVSetUIProperties", jvLink_.JVSetUIProperties());
}

int JvLinkTranscript::Open(const std::string& dataspec, const std::string& fromtime, int option) {
  // Markers that no real count takes, so an out value left unwritten stays visible.
  int readcount = -99;
  int downloadcount = -99;
  std::string lastfiletimestamp = "untouched";
  const int result =
      jvLink_.JVOpen(dataspec, fromtime, option, readcount, downloadcount, lastfiletimestamp);
  // Waits only after a successful open. Without the pause, a read could meet a download still
  // running, and the two transcripts could differ.
  if (result == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return Note("JVOpen " + dataspec + " " + fromtime + " " + std::to_string(option) + " readcount=" +
                  std::to_string(readcount) + " downloadcount=" + std::to_string(downloadcount) +
                  " lastfiletimestamp=" + lastfiletimestamp,
              result);
}

int JvLinkTranscript::Status() { return Note("JVStatus", jvLink_.JVStatus()); }

int JvLinkTranscript::Read(int bufferSize) {
  std::string buff = "untouched";
  int size = bufferSize;
  std::string filename = "untouched";
  const int result = jvLink_.JVRead(buff, size, filename);
  // Only positive results count as records; 0 and negative answers do not.
  if (result > 0) ++records_;
  return Note("JVRead size=" + std::to_string(size) + " filename=" + filename + " buff=" + buff,
              result);
}

int JvLinkTranscript::RTOpen(const std::string& dataspec, const std::string& key) {
  return Note("JVRTOpen " + dataspec + " " + key, jvLink_.JVRTOpen(dataspec, key));
}

int JvLinkTranscript::Cancel() { return Note("JVCancel", jvLink_.JVCancel()); }

int JvLinkTranscript::Close() { return Note("JVClose", jvLink_.JVClose()); }

int JvLinkTranscript::ReadToEnd(int bufferSize) {
  for (int i = 0; i < kReadLimit; ++i) {
    const int result = Read(bufferSize);
    // Results -1 to -3 are read past and the loop keeps calling. Only 0 (the end) or an error
    // below -3 stops it.
    if (result == 0 || result < -3) return result;
  }
  ADD_FAILURE() << "JVRead did not end within " << kReadLimit << " calls";
  // The failure is already recorded; returning 0 lets the session go on.
  return 0;
}

void ExpectSameTranscript(const JvLinkTranscript& expected, const JvLinkTranscript& actual) {
  const auto& want = expected.lines();
  const auto& got = actual.lines();
  // Compares only up to the shorter transcript; a difference in length is checked after the loop.
  for (size_t i = 0; i < want.size() && i < got.size(); ++i) {
    if (want[i] != got[i]) {
      ADD_FAILURE() << "call " << i + 1 << " differs\n  expected: " << want[i]
                    << "\n  actual:   " << got[i];
      // Stops at the first difference, since the lines after it usually differ as a result.
      return;
    }
  }
  EXPECT_EQ(want.size(), got.size()) << "the transcripts differ in length";
}
