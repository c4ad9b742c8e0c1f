// The host-link frame decoder on arbitrary bytes as they would arrive on a connection: frames
// are decoded one after the other, each must stay inside the bytes and survive encoding and
// decoding again unchanged, and a message's body is read as the receiving side reads payloads
// (strings, integers, entity records) until it runs out or proves malformed.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "hostlink/duxlo_error.h"
#include "hostlink/entity.h"
#include "hostlink/frame.h"
#include "hostlink/message_stream.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void ReadPayload(const stavik::Frame& frame) {
  using namespace stavik;
  TDuxloMessageStream message = TDuxloMessageStream::FromBody(frame.code, frame.sender, frame.body);
  // The code chooses the order of reads, so that every kind of field meets every kind of data.
  try {
    for (std::uint32_t step = frame.code; message.Remaining() > 0; step /= 5) {
      const std::size_t before = message.Remaining();
      switch (step % 5) {
        case 0:
          message.ReadString();
          break;
        case 1:
          message.ReadInt();
          break;
        case 2: {
          TEntity entity;
          message.ReadEntity(entity);
          break;
        }
        case 3:
          message.ReadByte();
          break;
        default:
          message.ReadBytes(message.Remaining() / 2 + 1);
          break;
      }
      Check(message.Remaining() < before);
      if (step < 5) step = frame.sender | 7;
    }
  } catch (const EDuxloMalformed&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stavik;
  std::span<const std::uint8_t> bytes(data, size);
  while (!bytes.empty()) {
    const DecodeResult result = DecodeFrame(bytes);
    if (result.status != DecodeStatus::kComplete) break;
    Check(result.consumed >= kFrameHeaderSize && result.consumed <= bytes.size());
    Check(result.frame.body.size() <= kMaxFrameBody);

    const DecodeResult again = DecodeFrame(EncodeFrame(result.frame));
    Check(again.status == DecodeStatus::kComplete && again.consumed == result.consumed &&
          again.frame.kind == result.frame.kind && again.frame.code == result.frame.code &&
          again.frame.sender == result.frame.sender && again.frame.body == result.frame.body);

    if (result.frame.kind == FrameKind::kMessage) ReadPayload(result.frame);
    bytes = bytes.subspan(result.consumed);
  }
  return 0;
}
