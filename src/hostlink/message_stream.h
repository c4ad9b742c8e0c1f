#pragma once
// One host-link message: its code, its time stamp, the sender and the payload bytes with a
// read/write position. Integers are little-endian; a string is a 32-bit signed length and that
// many single-byte characters; an entity record is window, mutex, executable path and title.
//
// Reading checks every length against what is left and throws EDuxloMalformed rather than
// reading past the end: payloads come from other processes.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "hostlink/entity.h"

namespace stavik {

// Milliseconds since midnight, then the day number counted from 1 January of year 1 as day 1.
struct TimeStamp {
  std::uint32_t milliseconds = 0;
  std::uint32_t day = 0;
  bool operator==(const TimeStamp&) const = default;
};

// The current time (UTC) as a time stamp.
TimeStamp CurrentTimeStamp();
// The time stamp of `time` (UTC).
TimeStamp TimeStampAt(std::chrono::system_clock::time_point time);

class TDuxloMessageStream {
 public:
  TDuxloMessageStream() = default;
  explicit TDuxloMessageStream(std::uint32_t code) : code_(code) {}

  std::uint32_t Code() const { return code_; }
  void SetCode(std::uint32_t code) { code_ = code; }
  const TimeStamp& Stamp() const { return stamp_; }
  void SetStamp(TimeStamp stamp) { stamp_ = stamp; }
  TEntity& Sender() { return sender_; }
  const TEntity& Sender() const { return sender_; }

  const std::vector<std::uint8_t>& Content() const { return content_; }
  void SetContent(std::vector<std::uint8_t> content);
  std::size_t Size() const { return content_.size(); }
  std::size_t Position() const { return position_; }
  void SetPosition(std::size_t position) { position_ = position < Size() ? position : Size(); }
  std::size_t Remaining() const { return content_.size() - position_; }
  void Clear();

  void WriteByte(std::uint8_t value);
  void WriteInt(std::int32_t value);
  void WriteUInt(std::uint32_t value);
  void WriteString(const std::string& text);
  void WriteBytes(std::span<const std::uint8_t> bytes);
  void WriteEntity(const TEntity& entity);

  std::uint8_t ReadByte();
  std::int32_t ReadInt();
  std::uint32_t ReadUInt();
  std::string ReadString();
  std::vector<std::uint8_t> ReadBytes(std::size_t count);
  // Reads window, mutex, executable path and title into `entity`.
  void ReadEntity(TEntity& entity);

  // The wire body: time stamp, then the content.
  std::vector<std::uint8_t> Body() const;
  // The message from a received body (at least 8 bytes, as the frame decoder guarantees).
  static TDuxloMessageStream FromBody(std::uint32_t code, std::uint32_t sender,
                                      std::span<const std::uint8_t> body);

 private:
  void Need(std::size_t count) const;

  std::uint32_t code_ = 0;
  TimeStamp stamp_;
  TEntity sender_;
  std::vector<std::uint8_t> content_;
  std::size_t position_ = 0;
};

}  // namespace stavik
