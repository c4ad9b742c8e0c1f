#pragma once
// One host-link message on the wire. Every frame is a 20-byte header of little-endian 32-bit
// words, then the body:
//
//   magic   "SDX1" (0x31584453)
//   kind    0 a message, 1 the acknowledgement that the receiver's handler has returned
//   code    the message code (4096 ... 4106, or any other for OnGotAMessage)
//   sender  the sender's handle, which a reply is addressed to
//   length  the body's length: for a message at least 8 (the time stamp, then the payload),
//           for an acknowledgement 0
//
// Frames come from other processes and are untrusted. DecodeFrame is a pure function of its
// input bytes (no I/O, no global state, no allocation beyond the frame it returns), so a
// fuzzing harness can call it directly on arbitrary data.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace stavik {

inline constexpr std::uint32_t kFrameMagic = 0x31584453;
inline constexpr std::size_t kFrameHeaderSize = 20;
// The largest body accepted: a document of up to 102400 bytes with its name and the time
// stamp fits with room to spare; anything longer is refused before it is buffered.
inline constexpr std::uint32_t kMaxFrameBody = 1u << 20;
inline constexpr std::uint32_t kTimeStampSize = 8;

enum class FrameKind : std::uint32_t { kMessage = 0, kAcknowledgement = 1 };

struct Frame {
  FrameKind kind = FrameKind::kMessage;
  std::uint32_t code = 0;
  std::uint32_t sender = 0;
  std::vector<std::uint8_t> body;  // time stamp + payload for a message; empty for an ack
};

enum class DecodeStatus {
  kComplete,    // `frame` holds the first frame; `consumed` bytes belong to it
  kIncomplete,  // a valid beginning: more bytes are needed
  kInvalid,     // not a frame (bad magic or kind, a length beyond the cap or wrong for the kind)
};

struct DecodeResult {
  DecodeStatus status = DecodeStatus::kIncomplete;
  std::size_t consumed = 0;
  Frame frame;
};

// Decodes the first frame at the start of `bytes`. Never reads outside `bytes`; a header that
// announces an invalid body is refused at once, without waiting for the body.
DecodeResult DecodeFrame(std::span<const std::uint8_t> bytes);

// The bytes of `frame`. The body must not exceed kMaxFrameBody.
std::vector<std::uint8_t> EncodeFrame(const Frame& frame);

}  // namespace stavik
