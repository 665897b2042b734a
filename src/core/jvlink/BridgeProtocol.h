#pragma once
// The messages between a program and the JV-Link bridge, one per frame
// (BridgeFrame.h). The program opens with a hello naming its protocol
// version; the bridge answers with its own version and any problems its
// JV-Link had while being made. Then each request is one JV-Link operation
// with its inputs, and each reply its result and out values.
//
// Layout, fields as in BridgeWire.h:
//   hello        "JBHQ" version
//   hello reply  "JBHA" version problems
//   request      "JBRQ" operation inputs
//   reply        "JBRA" operation result problems outputs
// operation is jvlink::Operation as a number; problems a count and that many
// byte strings. Inputs: JVInit softwareId; JVOpen dataspec fromtime option;
// JVRead size; JVRTOpen dataspec key; the others none. Outputs: JVOpen
// readcount downloadcount lastfiletimestamp; JVRead buff size filename; the
// others none. Texts are the bytes the interface passes (UTF-8 arguments,
// CP932 records).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jvlink/FaultPlan.h"

namespace jvlink::bridge {

// Raised whenever a message changes, so a bridge left over from another
// release is named as such instead of being misread.
inline constexpr int kProtocolVersion = 1;

struct HelloReply {
  int version = 0;
  std::vector<std::string> problems;
};

struct Request {
  Operation operation = Operation::Init;
  std::string softwareId;  // JVInit
  std::string dataspec;    // JVOpen, JVRTOpen
  std::string fromtime;    // JVOpen
  int option = 0;          // JVOpen
  int size = 0;            // JVRead: the caller's buffer size
  std::string key;         // JVRTOpen
};

struct Reply {
  Operation operation = Operation::Init;
  int result = 0;
  // Worded problems the served JV-Link reported during the call (COM failures).
  std::vector<std::string> problems;
  int readcount = 0;              // JVOpen
  int downloadcount = 0;          // JVOpen
  std::string lastfiletimestamp;  // JVOpen
  std::string buff;               // JVRead
  int size = 0;                   // JVRead
  std::string filename;           // JVRead
};

std::string EncodeHello(int version);
std::string EncodeHelloReply(const HelloReply& reply);
std::string EncodeRequest(const Request& request);
std::string EncodeReply(const Reply& reply);

// Each gives nullopt for a payload that is not a whole, well-formed message of
// its kind, and problem says what is wrong with it.
std::optional<int> DecodeHello(std::string_view payload, std::string& problem);
std::optional<HelloReply> DecodeHelloReply(std::string_view payload, std::string& problem);
std::optional<Request> DecodeRequest(std::string_view payload, std::string& problem);
std::optional<Reply> DecodeReply(std::string_view payload, std::string& problem);

}  // namespace jvlink::bridge
