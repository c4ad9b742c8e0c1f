/*
 * Checks the message stream's wire format: 32-bit integers little-endian, strings as a 4-byte
 * count followed by their bytes, entity records that read back what was written, and a body that
 * begins with the time stamp. Reads of lengths or integers that the bytes cannot satisfy must
 * throw EDuxloMalformed. A record cut short must also leave its target unchanged. Time stamps
 * count milliseconds within the day and days from year one.
 */
#include "hostlink/message_stream.h"

#include <gtest/gtest.h>

#include "hostlink/duxlo_error.h"

namespace stavik {
namespace {

// Wraps raw bytes in a stream so the read tests can feed it arbitrary input.
TDuxloMessageStream WithBytes(std::vector<std::uint8_t> bytes) {
  TDuxloMessageStream s;
  s.SetContent(std::move(bytes));
  return s;
}

TEST(MessageStream, WritesLittleEndianIntegersAndCountedStrings) {
  TDuxloMessageStream s(4106);
  s.WriteInt(-2);
  s.WriteString("ab");
  // -2 in two's complement is FE FF FF FF, low byte first; "ab" is the count 2 in four bytes, then
  // its two characters with no terminator.
  EXPECT_EQ(s.Content(), (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 'a', 'b'}));
  s.SetPosition(0);
  EXPECT_EQ(s.ReadInt(), -2);
  EXPECT_EQ(s.ReadString(), "ab");
}

TEST(MessageStream, EntityRecordsRoundTrip) {
  TEntity e;
  e.SetWindow(0x01020304);
  e.SetMutex(9);
  e.SetExeName("/opt/x/prog");
  e.SetTitle("Prog");
  TDuxloMessageStream s;
  s.WriteEntity(e);
  s.SetPosition(0);
  TEntity back;
  s.ReadEntity(back);
  EXPECT_EQ(back.Window(), 0x01020304u);
  EXPECT_EQ(back.Mutex(), 9u);
  EXPECT_EQ(back.StoredExeName(), "/opt/x/prog");
  EXPECT_EQ(back.StoredTitle(), "Prog");
}

TEST(MessageStream, UntrustedLengthsAreRefusedNotFollowed) {
  // Negative, huge and too long string lengths, and integers cut short.
  EXPECT_THROW(WithBytes({0xFF, 0xFF, 0xFF, 0xFF}).ReadString(), EDuxloMalformed);
  // The count 0x7FFFFFFF is positive but far beyond the single byte that follows.
  EXPECT_THROW(WithBytes({0xFF, 0xFF, 0xFF, 0x7F, 'a'}).ReadString(), EDuxloMalformed);
  // The count asks for 5 characters when only 2 remain.
  EXPECT_THROW(WithBytes({5, 0, 0, 0, 'a', 'b'}).ReadString(), EDuxloMalformed);
  EXPECT_THROW(WithBytes({1, 2, 3}).ReadInt(), EDuxloMalformed);
  EXPECT_THROW(WithBytes({}).ReadByte(), EDuxloMalformed);
  EXPECT_THROW(WithBytes({1, 2}).ReadBytes(3), EDuxloMalformed);
}

TEST(MessageStream, ATruncatedEntityRecordChangesNothing) {
  TEntity full;
  full.SetWindow(7);
  full.SetExeName("/bin/prog");
  full.SetTitle("Title");
  TDuxloMessageStream s;
  s.WriteEntity(full);
  std::vector<std::uint8_t> bytes = s.Content();
  // Every prefix shorter than the full record, the empty one included, must throw without touching
  // the target's title or window.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    TDuxloMessageStream truncated =
        WithBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut));
    TEntity target;
    target.SetTitle("untouched");
    EXPECT_THROW(truncated.ReadEntity(target), EDuxloMalformed) << cut;
    EXPECT_EQ(target.StoredTitle(), "untouched");
    EXPECT_EQ(target.Window(), 0u);
  }
}

TEST(MessageStream, BodyCarriesTheTimeStampFirst) {
  TDuxloMessageStream s(4097);
  s.SetStamp({0x01020304, 0x0A0B0C0D});
  s.WriteByte(0x55);
  const std::vector<std::uint8_t> body = s.Body();
  // The stamp's two 32-bit fields are written first field first, each low byte first, before the
  // content byte 0x55.
  EXPECT_EQ(body, (std::vector<std::uint8_t>{4, 3, 2, 1, 0x0D, 0x0C, 0x0B, 0x0A, 0x55}));
  // FromBody takes the stamp back off the front; its second argument becomes the sender's window.
  const TDuxloMessageStream back = TDuxloMessageStream::FromBody(4097, 42, body);
  EXPECT_EQ(back.Stamp(), s.Stamp());
  EXPECT_EQ(back.Content(), std::vector<std::uint8_t>{0x55});
  EXPECT_EQ(back.Sender().Window(), 42u);
}

TEST(MessageStream, TimeStampsCountDaysFromTheFirstOfJanuaryOfYearOne) {
  using namespace std::chrono;
  // 1 January 1970, 00:00:01.5: day 719163 (1 January of year 1 is day 1).
  EXPECT_EQ(TimeStampAt(system_clock::time_point(milliseconds(1500))), (TimeStamp{1500, 719163}));
  // 2 March 2000, 12:00 (leap year): 730181 days.
  const auto noon = sys_days(year(2000) / March / 2) + hours(12);
  // Noon is 12 × 3600 × 1000 = 43,200,000 ms into the day.
  EXPECT_EQ(TimeStampAt(noon), (TimeStamp{12 * 3600 * 1000, 730181}));
}

}  // namespace
}  // namespace stavik
