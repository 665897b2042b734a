#pragma once
// The eight operations of the JV-Link data-access control, as the program calls
// them. Every acquisition talks to this interface only, so the stored-data
// service here and a Windows COM adapter are interchangeable.
//
// Text arguments (software ID, dataspec, key, fromtime) are UTF-8; they are
// plain ASCII in every call the program makes. A record is handed out as its
// CP932 bytes including the final CR LF, so byte positions in it are the
// positions of the JV-Data layouts.
#include <string>

namespace jvlink {

class JvLink {
 public:
  virtual ~JvLink() = default;

  // 0 = initialised; -101 no ID, -102 ID of 64 bytes or more, -103 ID starting
  // with a blank.
  virtual int JVInit(const std::string& softwareId) = 0;

  // Shows the control's own settings dialog; 0 = done.
  virtual int JVSetUIProperties() = 0;

  // Opens a stream over the accumulated files of dataspec (four-character dataspecs
  // concatenated, "RACEMING") newer than fromtime (yyyymmddhhnnss). option 1 is
  // normal data, 3 set-up data. 0 = opened; -1 = nothing newer; other = error.
  virtual int JVOpen(const std::string& dataspec, const std::string& fromtime, int option,
                     int& readcount, int& downloadcount, std::string& lastfiletimestamp) = 0;

  // Files downloaded so far for the stream of JVOpen; negative = error.
  virtual int JVStatus() = 0;

  // The next step of the open stream. > 0: a record in buff, size = its byte
  // count; 0: everything read; -1: the next file starts; -2, -3: call again;
  // below -3: error. On entry size is the caller's buffer size; a record is
  // never cut to it. filename names the file the record came from.
  virtual int JVRead(std::string& buff, int& size, std::string& filename) = 0;

  // Opens a real-time stream: dataspec "0B41"/"0B42" with a 16-digit race key,
  // "0B12", "0B13", "0B17", "0B51" with a race day yyyymmdd. 0 = opened.
  virtual int JVRTOpen(const std::string& dataspec, const std::string& key) = 0;

  // Stops a running download.
  virtual int JVCancel() = 0;

  // Ends the stream; 0 = closed (also when nothing was open).
  virtual int JVClose() = 0;
};

// Return codes that callers and implementations name.
namespace result {
inline constexpr int kOk = 0;
inline constexpr int kEndOfData = 0;          // JVRead: every record read
inline constexpr int kNoData = -1;            // JVOpen, JVRTOpen: nothing to read
inline constexpr int kFileSwitched = -1;      // JVRead: the next file starts
inline constexpr int kDownloading = -3;       // JVRead: the file is still downloading
inline constexpr int kNoSoftwareId = -101;
inline constexpr int kSoftwareIdTooLong = -102;
inline constexpr int kSoftwareIdLeadingBlank = -103;
inline constexpr int kBadDataspec = -111;
inline constexpr int kBadFromtime = -112;
inline constexpr int kBadKey = -114;
inline constexpr int kBadOption = -115;
inline constexpr int kNotInitialised = -201;
inline constexpr int kStreamAlreadyOpen = -202;
inline constexpr int kNotOpened = -203;
inline constexpr int kInternalError = -401;
inline constexpr int kDownloadFailed = -502;
inline constexpr int kFileNotFound = -503;
}  // namespace result

}  // namespace jvlink
