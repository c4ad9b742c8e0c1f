// The transport against peers that misbehave: silence, half frames, garbage, oversized frames,
// a receiver that never acknowledges.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "hostlink/link_endpoint.h"
#include "hostlink/link_fixture.h"
#include "platform/ipc/local_socket.h"

namespace stavik {
namespace {

using Endpoint = LinkTest;

struct Probe {
  std::vector<Frame> received;
  std::unique_ptr<LinkEndpoint> endpoint;
  Probe(const std::string& path, std::uint32_t handle) {
    endpoint = std::make_unique<LinkEndpoint>(path, handle,
                                              [this](const Frame& f) { received.push_back(f); });
  }
};

std::vector<std::uint8_t> MessageBytes(std::uint32_t code, std::size_t body = 8) {
  Frame f;
  f.code = code;
  f.sender = 1;
  f.body.assign(body, 0);
  return EncodeFrame(f);
}

void Write(const Descriptor& fd, const std::vector<std::uint8_t>& bytes) {
  ASSERT_TRUE(SendAll(fd.Get(), bytes, MonotonicMilliseconds() + 1000));
}

// Serves until `done` or a second has passed.
template <class Done>
void ServeUntil(LinkEndpoint& endpoint, Done done) {
  const std::uint64_t end = MonotonicMilliseconds() + 1000;
  while (!done() && MonotonicMilliseconds() < end) endpoint.ServeFor(20);
}

TEST_F(Endpoint, DeliversAndAcknowledges) {
  RuntimeFolder();
  Probe receiver(Folder() + "/r", 2);
  Probe sender(Folder() + "/s", 1);
  EXPECT_TRUE(sender.endpoint->Send(Folder() + "/r", 4106, std::vector<std::uint8_t>(12, 7)));
  ASSERT_EQ(receiver.received.size(), 1u);
  EXPECT_EQ(receiver.received[0].code, 4106u);
  EXPECT_EQ(receiver.received[0].sender, 1u);
  EXPECT_EQ(receiver.received[0].body.size(), 12u);
  EXPECT_FALSE(sender.endpoint->Send(Folder() + "/nobody", 4106, std::vector<std::uint8_t>(8)));
}

TEST_F(Endpoint, SilentHalfClosedAndGarbagePeersDoNotStopTheOthers) {
  RuntimeFolder();
  Probe receiver(Folder() + "/r", 2);
  Probe sender(Folder() + "/s", 1);
  const std::string path = Folder() + "/r";

  Descriptor silent = ConnectTo(path);
  Descriptor half = ConnectTo(path);
  std::vector<std::uint8_t> bytes = MessageBytes(4106, 100);
  bytes.resize(bytes.size() / 2);
  Write(half, bytes);
  half.Close();  // closes halfway through its frame
  Descriptor garbage = ConnectTo(path);
  Write(garbage, {'G', 'E', 'T', ' ', '/', '\r', '\n'});
  Descriptor oversized = ConnectTo(path);
  std::vector<std::uint8_t> header = MessageBytes(4103, 8);
  header[16] = 0x01;  // body length 0x00100001: one byte over the cap
  header[17] = 0x00;
  header[18] = 0x10;
  header.resize(kFrameHeaderSize);
  Write(oversized, header);
  ASSERT_TRUE(silent.Valid() && garbage.Valid() && oversized.Valid());

  ServeUntil(*receiver.endpoint, [&] { return receiver.endpoint->ConnectionCount() == 1; });
  EXPECT_EQ(receiver.endpoint->ConnectionCount(), 1u);  // only the silent one is left
  EXPECT_TRUE(receiver.received.empty());
  EXPECT_TRUE(sender.endpoint->Send(path, 4106, std::vector<std::uint8_t>(8)));
  EXPECT_EQ(receiver.received.size(), 1u);
}

TEST_F(Endpoint, ManySilentPeersAreCappedAndTheOldestDropped) {
  RuntimeFolder();
  Probe receiver(Folder() + "/r", 2);
  std::vector<Descriptor> silent;
  for (int i = 0; i < 40; ++i) silent.push_back(ConnectTo(Folder() + "/r"));
  for (int i = 0; i < 10; ++i) receiver.endpoint->ServeFor(10);
  EXPECT_LE(receiver.endpoint->ConnectionCount(), LinkEndpoint::kMaxConnections);
  Probe sender(Folder() + "/s", 1);
  EXPECT_TRUE(sender.endpoint->Send(Folder() + "/r", 4106, std::vector<std::uint8_t>(8)));
}

TEST_F(Endpoint, AReceiverThatNeverAnswersCostsOnlyTheBoundedWait) {
  RuntimeFolder();
  Descriptor mute = ListenAt(Folder() + "/mute");  // accepts (queues) but never reads
  Probe sender(Folder() + "/s", 1);
  const std::uint64_t start = MonotonicMilliseconds();
  EXPECT_FALSE(sender.endpoint->Send(Folder() + "/mute", 4106, std::vector<std::uint8_t>(8), 200));
  const std::uint64_t waited = MonotonicMilliseconds() - start;
  EXPECT_GE(waited, 200u);
  EXPECT_LT(waited, 3000u);
}

TEST_F(Endpoint, AnAnswerThatIsNoAcknowledgementCountsAsNone) {
  RuntimeFolder();
  Descriptor fake = ListenAt(Folder() + "/fake");
  Probe sender(Folder() + "/s", 1);
  // The fake peer reads the frame and answers with a message instead of an acknowledgement.
  std::thread peer([&] {
    WaitReadable({fake.Get()}, 2000);
    Descriptor accepted = AcceptSameUser(fake.Get());
    std::vector<std::uint8_t> in;
    while (accepted.Valid() && DecodeFrame(in).status == DecodeStatus::kIncomplete) {
      if (WaitReadable({accepted.Get()}, 2000).empty()) break;
      if (ReadAvailable(accepted.Get(), in, 4096) == 0) break;
    }
    if (accepted.Valid()) Write(accepted, MessageBytes(4097));
  });
  EXPECT_FALSE(sender.endpoint->Send(Folder() + "/fake", 4106, std::vector<std::uint8_t>(8), 2000));
  peer.join();
}

// A listener whose queue is full is busy, not gone: the sender tries again within its bound
// and then says so, and the endpoint still counts as alive.
TEST_F(Endpoint, AFullQueueIsBusyNotNobody) {
  RuntimeFolder();
  const std::string path = Folder() + "/full";
  Descriptor full = ListenAt(path, 1);
  std::vector<Descriptor> queued;
  Descriptor fd;
  while (TryConnect(path, fd) == ConnectStatus::kConnected && queued.size() < 64)
    queued.push_back(std::move(fd));
  ASSERT_LT(queued.size(), 64u);
  EXPECT_TRUE(EndpointAlive(path));
  Probe sender(Folder() + "/s", 1);
  EXPECT_FALSE(sender.endpoint->Send(path, 4106, std::vector<std::uint8_t>(8), 200));
  EXPECT_EQ(sender.endpoint->LastFailure(), LinkEndpoint::Failure::kBusy);
  EXPECT_FALSE(sender.endpoint->Send(Folder() + "/nobody", 4106, std::vector<std::uint8_t>(8)));
  EXPECT_EQ(sender.endpoint->LastFailure(), LinkEndpoint::Failure::kNobody);
  // Room again: the same send goes through once a queued connection is taken.
  Probe receiver(Folder() + "/r", 2);
  EXPECT_TRUE(sender.endpoint->Send(Folder() + "/r", 4106, std::vector<std::uint8_t>(8)));
  EXPECT_EQ(sender.endpoint->LastFailure(), LinkEndpoint::Failure::kNone);
}

// A handler's reply to a peer that never answers does not hold up the receiver: other messages
// are served meanwhile, and the message whose reply failed is never acknowledged.
TEST_F(Endpoint, AReplyToAMutePeerHoldsOnlyItsOwnRequest) {
  RuntimeFolder();
  Descriptor mute = ListenAt(Folder() + "/mute");
  std::vector<std::uint32_t> handled;
  std::unique_ptr<LinkEndpoint> server;
  server = std::make_unique<LinkEndpoint>(Folder() + "/server", 2, [&](const Frame& f) {
    handled.push_back(f.code);
    if (f.code == 4106) server->Post(Folder() + "/mute", 4097, std::vector<std::uint8_t>(8), 300);
  });
  // A raw client whose request (4106) makes the server reply to the mute peer.
  Descriptor hostile = ConnectTo(Folder() + "/server");
  Write(hostile, MessageBytes(4106));
  ServeUntil(*server, [&] { return handled.size() == 1; });
  ASSERT_EQ(server->TravellingCount(), 1u);
  // Meanwhile another client is served at once.
  Probe other(Folder() + "/o", 3);
  EXPECT_TRUE(other.endpoint->Send(Folder() + "/server", 4104, std::vector<std::uint8_t>(8)));
  EXPECT_EQ(handled, (std::vector<std::uint32_t>{4106, 4104}));
  // When the reply's bound runs out, the hostile request is closed without acknowledgement.
  ServeUntil(*server, [&] { return server->TravellingCount() == 0; });
  EXPECT_EQ(server->TravellingCount(), 0u);
  std::vector<std::uint8_t> answer;
  ASSERT_FALSE(WaitReadable({hostile.Get()}, 1000).empty());
  EXPECT_EQ(ReadAvailable(hostile.Get(), answer, 64), 0);  // closed, nothing written
}

// Peers that each send most of a large frame cannot together make the receiver hold more than
// its bound: the connection that would exceed it is dropped.
TEST_F(Endpoint, IncompleteFramesAreBoundedInAll) {
  RuntimeFolder();
  Probe receiver(Folder() + "/r", 2);
  constexpr int kPeers = 20;  // 20 almost whole frames of 1 MiB: more than the bound
  std::vector<Descriptor> peers;
  for (int i = 0; i < kPeers; ++i) peers.push_back(ConnectTo(Folder() + "/r"));
  std::atomic<bool> written = false;
  std::thread writer([&] {
    std::vector<std::uint8_t> bytes = MessageBytes(4106, kMaxFrameBody);
    bytes.pop_back();  // never complete
    for (auto& p : peers) SendAll(p.Get(), bytes, MonotonicMilliseconds() + 2000);
    written = true;
  });
  while (!written) receiver.endpoint->ServeFor(1);
  writer.join();
  for (int i = 0; i < 20; ++i) receiver.endpoint->ServeFor(1);
  EXPECT_LT(receiver.endpoint->ConnectionCount(), static_cast<std::size_t>(kPeers));
  EXPECT_GE(receiver.endpoint->ConnectionCount(),
            LinkEndpoint::kMaxBufferedInput / kMaxFrameBody - 2);
}

TEST_F(Endpoint, AStaleSocketIsReplacedAndALiveOneIsNot) {
  RuntimeFolder();
  const std::string path = Folder() + "/x";
  {
    Descriptor dead = ListenAt(path);
  }  // closed without removing its file: as a killed process leaves it
  EXPECT_NO_THROW(Probe(path, 1));
  Probe live(path, 2);
  EXPECT_THROW(Probe(path, 3), std::runtime_error);
}

}  // namespace
}  // namespace stavik
