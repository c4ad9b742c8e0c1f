/*
 * Encodes and decodes the payload of a host-link message: little-endian 32-bit words,
 * length-prefixed strings and entity records are written to and read from a byte buffer at a
 * moving position, and Need checks each read first. Body puts the 8-byte time stamp in front of
 * the content for sending. FromBody splits a received body back into stamp and content and records
 * the sender's window handle. Time stamps come from the system clock as milliseconds into the UTC
 * day plus a day count.
 */
#include "hostlink/message_stream.h"

#include <chrono>

#include "hostlink/duxlo_error.h"

namespace stavik {
namespace {

// Days from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t kDaysBeforeEpoch = 719162;

// Byte 0 is the lowest: bytes 78 56 34 12 give 0x12345678. The caller must pass at least four
// bytes.
std::uint32_t ReadWord(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void AppendWord(std::vector<std::uint8_t>& out, std::uint32_t value) {
  // Writes the lowest byte first, the mirror of ReadWord.
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

TimeStamp CurrentTimeStamp() {
  return TimeStampAt(std::chrono::system_clock::now());
}

TimeStamp TimeStampAt(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto now = floor<milliseconds>(time);
  // floor rounds down for times before 1970 as well, so the milliseconds below always lie in [0,
  // 86400000).
  const auto today = floor<days>(now);
  TimeStamp stamp;
  stamp.milliseconds = static_cast<std::uint32_t>((now - today).count());
  // For 1970-01-01 12:00 UTC: today counts 0 days since the epoch, milliseconds is 43200000, and
  // day is 0 + 719162 + 1 = 719163. The + 1 is there because 1 January of year 1 is day 1.
  stamp.day = static_cast<std::uint32_t>(today.time_since_epoch().count() + kDaysBeforeEpoch + 1);
  return stamp;
}

void TDuxloMessageStream::SetContent(std::vector<std::uint8_t> content) {
  content_ = std::move(content);
  position_ = 0;
}

void TDuxloMessageStream::Clear() {
  content_.clear();
  position_ = 0;
}

void TDuxloMessageStream::WriteBytes(std::span<const std::uint8_t> bytes) {
  // Writes overwrite from the position and extend the stream, as a memory stream does.
  for (std::uint8_t b : bytes) {
    // Writing 4 bytes at position 2 of a 5-byte stream overwrites bytes 2 to 4, appends one more,
    // and leaves the size at 6.
    if (position_ < content_.size())
      content_[position_] = b;
    else
      content_.push_back(b);
    ++position_;
  }
}

void TDuxloMessageStream::WriteByte(std::uint8_t value) {
  WriteBytes(std::span(&value, 1));
}

void TDuxloMessageStream::WriteUInt(std::uint32_t value) {
  std::vector<std::uint8_t> bytes;
  AppendWord(bytes, value);
  WriteBytes(bytes);
}

void TDuxloMessageStream::WriteInt(std::int32_t value) {
  WriteUInt(static_cast<std::uint32_t>(value));
}

void TDuxloMessageStream::WriteString(const std::string& text) {
  // The length goes out as a signed 32-bit word, which ReadString reads back and checks.
  WriteInt(static_cast<std::int32_t>(text.size()));
  WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void TDuxloMessageStream::WriteEntity(const TEntity& entity) {
  WriteUInt(entity.Window());
  WriteUInt(entity.Mutex());
  WriteString(entity.StoredExeName());
  WriteString(entity.StoredTitle());
}

void TDuxloMessageStream::Need(std::size_t count) const {
  // Remaining never wraps: position_ starts at 0, SetPosition clamps it to Size, and each read
  // moves it only after Need has passed.
  if (count > Remaining()) throw EDuxloMalformed("message shorter than its content");
}

std::uint8_t TDuxloMessageStream::ReadByte() {
  Need(1);
  return content_[position_++];
}

std::uint32_t TDuxloMessageStream::ReadUInt() {
  Need(4);
  const std::uint32_t value = ReadWord(std::span(content_).subspan(position_, 4));
  position_ += 4;
  return value;
}

std::int32_t TDuxloMessageStream::ReadInt() {
  return static_cast<std::int32_t>(ReadUInt());
}

std::string TDuxloMessageStream::ReadString() {
  const std::int32_t length = ReadInt();
  // A negative length is refused with its own message before it turns into a size; Need then
  // checks the count against the bytes that are left.
  if (length < 0) throw EDuxloMalformed("negative string length in a message");
  Need(static_cast<std::size_t>(length));
  std::string text(content_.begin() + static_cast<std::ptrdiff_t>(position_),
                   content_.begin() + static_cast<std::ptrdiff_t>(position_) + length);
  position_ += static_cast<std::size_t>(length);
  return text;
}

std::vector<std::uint8_t> TDuxloMessageStream::ReadBytes(std::size_t count) {
  Need(count);
  std::vector<std::uint8_t> bytes(
      content_.begin() + static_cast<std::ptrdiff_t>(position_),
      content_.begin() + static_cast<std::ptrdiff_t>(position_ + count));
  position_ += count;
  return bytes;
}

void TDuxloMessageStream::ReadEntity(TEntity& entity) {
  // Read everything before storing anything: a truncated record changes nothing.
  const std::uint32_t window = ReadUInt();
  const std::uint32_t mutex = ReadUInt();
  std::string exe_name = ReadString();
  std::string title = ReadString();
  entity.SetWindow(window);
  entity.SetMutex(mutex);
  entity.SetExeName(std::move(exe_name));
  entity.SetTitle(std::move(title));
}

std::vector<std::uint8_t> TDuxloMessageStream::Body() const {
  std::vector<std::uint8_t> body;
  // 8 bytes for the two stamp words, then the content.
  body.reserve(8 + content_.size());
  AppendWord(body, stamp_.milliseconds);
  AppendWord(body, stamp_.day);
  body.insert(body.end(), content_.begin(), content_.end());
  return body;
}

TDuxloMessageStream TDuxloMessageStream::FromBody(std::uint32_t code, std::uint32_t sender,
                                                  std::span<const std::uint8_t> body) {
  TDuxloMessageStream message(code);
  // A body shorter than 8 bytes gives empty content and a zero stamp instead of throwing.
  if (body.size() >= 8) {
    message.stamp_.milliseconds = ReadWord(body.subspan(0, 4));
    message.stamp_.day = ReadWord(body.subspan(4, 4));
    message.content_.assign(body.begin() + 8, body.end());
  }
  // The frame carries only the sender's window handle; the sender's other fields keep their
  // defaults.
  message.sender_.SetWindow(sender);
  return message;
}

}  // namespace stavik
