/*
 * Turns host-link frames into bytes and back. DecodeFrame checks the magic on whatever prefix has
 * arrived, checks the header's kind against its length before any body is there, and copies the
 * body out only once all of it has arrived. EncodeFrame writes the same five words in the same
 * order.
 */
#include "hostlink/frame.h"

namespace stavik {
namespace {

// Reads four bytes, lowest first. The callers keep at + 4 within the span, for example offset 16
// of a 20-byte header.
std::uint32_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

void PutWord(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

DecodeResult DecodeFrame(std::span<const std::uint8_t> bytes) {
  DecodeResult result;
  // Refuse a wrong beginning as early as it shows, so garbage is not buffered.
  const std::size_t known = bytes.size() < 4 ? bytes.size() : 4;
  for (std::size_t i = 0; i < known; ++i) {
    // Byte i of the magic is the magic shifted right by 8·i, so even a one- to three-byte prefix
    // is compared in wire order.
    if (bytes[i] != static_cast<std::uint8_t>(kFrameMagic >> (8 * i))) {
      result.status = DecodeStatus::kInvalid;
      return result;
    }
  }
  // A correct prefix shorter than the header leaves the default kIncomplete.
  if (bytes.size() < kFrameHeaderSize) return result;
  const std::uint32_t kind = Word(bytes, 4);
  const std::uint32_t length = Word(bytes, 16);
  const bool valid =
      (kind == static_cast<std::uint32_t>(FrameKind::kMessage) && length >= kTimeStampSize &&
       length <= kMaxFrameBody) ||
      (kind == static_cast<std::uint32_t>(FrameKind::kAcknowledgement) && length == 0);
  if (!valid) {
    result.status = DecodeStatus::kInvalid;
    return result;
  }
  // The size is at least 20 here, so the subtraction cannot wrap. With 25 bytes and length 8, 5 <
  // 8, so the result stays incomplete.
  if (bytes.size() - kFrameHeaderSize < length) return result;
  result.status = DecodeStatus::kComplete;
  result.consumed = kFrameHeaderSize + length;
  result.frame.kind = static_cast<FrameKind>(kind);
  result.frame.code = Word(bytes, 8);
  result.frame.sender = Word(bytes, 12);
  // Only the first consumed bytes are taken, and any bytes after them are left for the next frame.
  result.frame.body.assign(bytes.begin() + kFrameHeaderSize,
                           bytes.begin() + static_cast<std::ptrdiff_t>(result.consumed));
  return result;
}

std::vector<std::uint8_t> EncodeFrame(const Frame& frame) {
  std::vector<std::uint8_t> out;
  out.reserve(kFrameHeaderSize + frame.body.size());
  PutWord(out, kFrameMagic);
  PutWord(out, static_cast<std::uint32_t>(frame.kind));
  PutWord(out, frame.code);
  PutWord(out, frame.sender);
  PutWord(out, static_cast<std::uint32_t>(frame.body.size()));
  out.insert(out.end(), frame.body.begin(), frame.body.end());
  return out;
}

}  // namespace stavik
