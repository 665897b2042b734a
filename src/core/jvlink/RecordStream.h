#pragma once
// An open stream of the stored-data service: what JVRead, JVStatus and
// JVCancel act on between an open and JVClose.
#include <string>
#include <utility>
#include <vector>

#include "jvlink/JvLink.h"

namespace jvlink {

class RecordStream {
 public:
  virtual ~RecordStream() = default;
  // The result of JVRead: > 0 the byte count of record, named by fileName;
  // 0 everything read; -1 the next file starts; -3 still downloading; below -3
  // an error.
  virtual int Next(std::string& record, std::string& fileName) = 0;
  // Gives back the record the last Next handed out, so the next call hands it
  // out again.
  virtual void Unread() = 0;
  // The result of JVStatus.
  virtual int DownloadStatus() = 0;
  // Ends any download where it stands.
  virtual void StopDownload() = 0;
};

// The records of one real-time request: no files to switch, nothing to
// download.
class RealtimeStream : public RecordStream {
 public:
  RealtimeStream(std::vector<std::string> records, std::string fileName)
      : records_(std::move(records)), fileName_(std::move(fileName)) {}

  int Next(std::string& record, std::string& fileName) override {
    if (next_ >= records_.size()) return result::kEndOfData;
    record = records_[next_++];
    fileName = fileName_;
    return static_cast<int>(record.size());
  }
  void Unread() override {
    if (next_ > 0) --next_;
  }
  int DownloadStatus() override { return result::kNotOpened; }
  void StopDownload() override {}

 private:
  std::vector<std::string> records_;
  std::string fileName_;
  size_t next_ = 0;
};

}  // namespace jvlink
