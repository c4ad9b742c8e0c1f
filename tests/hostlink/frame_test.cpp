/*
 * Checks the frame codec: an EncodeFrame result decodes back, every prefix of a frame reports
 * incomplete, bad headers are rejected from their header bytes alone, and the body cap is applied
 * at exactly kMaxFrameBody. Header builds a raw header by hand from five 32-bit words
 * (kFrameMagic, kind, code, sender, length), each written least significant byte first, so tests
 * can feed headers that EncodeFrame would never produce.
 */
#include "hostlink/frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace stavik {
namespace {

std::vector<std::uint8_t> Header(std::uint32_t kind, std::uint32_t code, std::uint32_t sender,
                                 std::uint32_t length) {
  std::vector<std::uint8_t> out;
  for (std::uint32_t word : {kFrameMagic, kind, code, sender, length})
    for (int shift = 0; shift < 32; shift += 8) out.push_back(std::uint8_t(word >> shift));
  return out;
}

TEST(FrameDecoder, RoundTripsAMessageAndAnAcknowledgement) {
  Frame message;
  message.code = 4106;
  message.sender = 0xDEADBEEF;
  message.body = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<std::uint8_t> bytes = EncodeFrame(message);
  Frame ack;
  ack.kind = FrameKind::kAcknowledgement;
  ack.code = 4106;
  const std::vector<std::uint8_t> ack_bytes = EncodeFrame(ack);
  bytes.insert(bytes.end(), ack_bytes.begin(), ack_bytes.end());

  DecodeResult first = DecodeFrame(bytes);
  ASSERT_EQ(first.status, DecodeStatus::kComplete);
  // consumed is the header plus the 9 body bytes, the offset at which the acknowledgement begins.
  EXPECT_EQ(first.consumed, kFrameHeaderSize + 9);  // the next frame is left alone
  EXPECT_EQ(first.frame.code, 4106u);
  EXPECT_EQ(first.frame.sender, 0xDEADBEEFu);
  EXPECT_EQ(first.frame.body, message.body);

  DecodeResult second = DecodeFrame(std::span(bytes).subspan(first.consumed));
  ASSERT_EQ(second.status, DecodeStatus::kComplete);
  EXPECT_EQ(second.frame.kind, FrameKind::kAcknowledgement);
  EXPECT_TRUE(second.frame.body.empty());
}

TEST(FrameDecoder, EveryShortPrefixOfAValidFrameAsksForMore) {
  Frame message;
  message.body.assign(12, 0xAB);
  const std::vector<std::uint8_t> bytes = EncodeFrame(message);
  // n runs from 0 to one short of the full size, so every truncation, the empty span included,
  // must report incomplete, never invalid.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    EXPECT_EQ(DecodeFrame(std::span(bytes).first(n)).status, DecodeStatus::kIncomplete) << n;
  }
}

struct BadHeader {
  const char* what;
  std::vector<std::uint8_t> bytes;
};

TEST(FrameDecoder, RefusesBadHeadersWithoutWaitingForTheirBodies) {
  // No case is longer than a header, and the first two are only four bytes, so kInvalid must come
  // without waiting for any body.
  const BadHeader cases[] = {
      {"garbage first byte", {'G', 'E', 'T', ' '}},
      {"wrong magic late", {0x53, 0x44, 0x58, 0x32}},
      {"unknown kind", Header(2, 4096, 1, 8)},
      {"message without time stamp", Header(0, 4096, 1, 7)},
      {"message over the cap", Header(0, 4103, 1, kMaxFrameBody + 1)},
      {"huge length", Header(0, 4103, 1, 0xFFFFFFFF)},
      {"acknowledgement with a body", Header(1, 4096, 1, 4)},
  };
  for (const BadHeader& c : cases) {
    EXPECT_EQ(DecodeFrame(c.bytes).status, DecodeStatus::kInvalid) << c.what;
  }
}

TEST(FrameDecoder, ALengthBeyondTheDataWaitsAndAFrameAtTheCapIsAccepted) {
  std::vector<std::uint8_t> bytes = Header(0, 4096, 1, 100);
  bytes.resize(bytes.size() + 50);
  // 100 body bytes are announced but only 50 are present, so the decoder waits instead of failing.
  EXPECT_EQ(DecodeFrame(bytes).status, DecodeStatus::kIncomplete);

  // A body of exactly kMaxFrameBody decodes while one byte more is invalid, so the cap is
  // inclusive.
  std::vector<std::uint8_t> largest = Header(0, 4103, 1, kMaxFrameBody);
  largest.resize(largest.size() + kMaxFrameBody);
  const DecodeResult r = DecodeFrame(largest);
  EXPECT_EQ(r.status, DecodeStatus::kComplete);
  EXPECT_EQ(r.frame.body.size(), kMaxFrameBody);
}

TEST(FrameDecoder, UnknownCodesAreFramesLikeAnyOther) {
  // Decoding checks the kind and the length but not the code, so an unknown code still yields a
  // complete frame.
  std::vector<std::uint8_t> bytes = Header(0, 77777, 5, 8);
  bytes.resize(bytes.size() + 8);
  const DecodeResult r = DecodeFrame(bytes);
  EXPECT_EQ(r.status, DecodeStatus::kComplete);
  EXPECT_EQ(r.frame.code, 77777u);
}

}  // namespace
}  // namespace stavik
