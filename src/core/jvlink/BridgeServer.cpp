/*
 * Serves one JvLink over a stream of frames: reads a frame, decodes its payload, calls the link
 * and writes the reply as a frame. The hello is answered first, with the bridge's version and the
 * problems pending since the link was made. Then each request is decoded and passed to the link
 * through Answer, and its reply carries the problems added since the previous reply. The exchange
 * stops at the end of input, at a broken frame, at an undecodable message, at a version mismatch,
 * or when a reply cannot be written.
 */
#include "jvlink/BridgeServer.h"

#include "jvlink/BridgeProtocol.h"

namespace jvlink::bridge {

namespace {

// Each operation's inputs go to the matching JvLink call, whose out values land directly in reply;
// fields of other operations keep their defaults, and EncodeReply does not send them.
Reply Answer(JvLink& link, const Request& request) {
  Reply reply;
  reply.operation = request.operation;
  switch (request.operation) {
    case Operation::Init: reply.result = link.JVInit(request.softwareId); break;
    case Operation::SetUIProperties: reply.result = link.JVSetUIProperties(); break;
    case Operation::Open:
      reply.result = link.JVOpen(request.dataspec, request.fromtime, request.option,
                                 reply.readcount, reply.downloadcount, reply.lastfiletimestamp);
      break;
    case Operation::Status: reply.result = link.JVStatus(); break;
    case Operation::Read:
      // size is both input and output: the request's buffer size seeds it and the value JVRead
      // leaves in it is sent back.
      reply.size = request.size;
      reply.result = link.JVRead(reply.buff, reply.size, reply.filename);
      break;
    case Operation::RTOpen: reply.result = link.JVRTOpen(request.dataspec, request.key); break;
    case Operation::Cancel: reply.result = link.JVCancel(); break;
    case Operation::Close: reply.result = link.JVClose(); break;
  }
  return reply;
}

// The next frame's payload, or the status that ends the exchange.
io::Status NextPayload(ByteSource& input, std::string& payload, bool& ended) {
  FrameRead frame = ReadFrame(input);
  // ended is set before the broken check, so callers test it together with the status before using
  // payload.
  ended = frame.kind == FrameRead::Kind::kEnd;
  if (frame.kind == FrameRead::Kind::kBroken) {
    return io::Status::Corrupt("入力が途中で切れました：" + frame.problem);
  }
  payload = std::move(frame.payload);
  return io::Status::Ok();
}

io::Status Send(ByteSink& output, const std::string& payload) {
  if (WriteFrame(output, payload)) return io::Status::Ok();
  return io::Status::IoError("応答を書き出せません");
}

}  // namespace

io::Status BridgeServer::Serve(ByteSource& input, ByteSink& output) {
  std::string payload;
  bool ended = false;
  // Input that ends before any hello gives Ok and nothing is written.
  if (io::Status status = NextPayload(input, payload, ended); !status.ok() || ended) return status;
  std::string problem;
  const std::optional<int> version = DecodeHello(payload, problem);
  if (!version) return io::Status::Corrupt("開始の挨拶が読めません：" + problem);
  // The reply goes out before the versions are compared, so a program with another version still
  // learns the bridge's; Take here keeps problems from making the link out of the first request's
  // reply.
  if (io::Status status = Send(output, EncodeHelloReply({kProtocolVersion, problems_.Take()}));
      !status.ok()) {
    return status;
  }
  if (*version != kProtocolVersion) {
    return io::Status::InvalidArgument("プロトコルの版が違います（本体 " +
                                       std::to_string(*version) + "、中継プログラム " +
                                       std::to_string(kProtocolVersion) + "）");
  }
  for (;;) {
    if (io::Status status = NextPayload(input, payload, ended); !status.ok() || ended) {
      return status;
    }
    const std::optional<Request> request = DecodeRequest(payload, problem);
    if (!request) return io::Status::Corrupt("要求が読めません：" + problem);
    Reply reply = Answer(link_, *request);
    // Take empties the pending list, so each problem travels in exactly one reply: those raised
    // during Answer and any added since the last reply.
    reply.problems = problems_.Take();
    if (io::Status status = Send(output, EncodeReply(reply)); !status.ok()) return status;
  }
}

}  // namespace jvlink::bridge
