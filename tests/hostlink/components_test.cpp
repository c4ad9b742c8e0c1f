// Server and client components of one process talking through their sockets.

#include <gtest/gtest.h>

#include "hostlink/duxlo_error.h"
#include "hostlink/link_fixture.h"
#include "hostlink/message_codes.h"
#include "platform/ipc/child_process.h"
#include "platform/ipc/local_socket.h"

namespace stavik {
namespace {

using Components = LinkTest;

// Registration callbacks are set before any client exists, so the events vector records, in order,
// both registrations and then the single unregistration caused by resetting one client.
TEST_F(Components, RegistrationLookupsAndUnregistration) {
  auto server = Server();
  std::vector<std::string> events;
  server->OnClientRegistered = [&](Persistent*, TEntity& e) {
    events.push_back("+" + e.StoredTitle());
  };
  server->OnClientUnregistered = [&](Persistent*, TEntity& e) {
    events.push_back("-" + e.StoredTitle());
  };
  // Each client is registered under the title given here; the lookups below match against this
  // stored title.
  auto viewer = ClientOf(*server, "Course Viewer");
  auto other = ClientOf(*server, "Other");
  ASSERT_EQ(server->Clients().size(), 2u);

  // By title in any letter case, by window; nothing for strangers.
  std::unique_ptr<TEntity> found = other->FindByTitle("COURSE viewer");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Window(), viewer->Handle());
  EXPECT_EQ(found->StoredExeName(), ProgramPath());
  found = viewer->FindByWindow(other->Handle());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->StoredTitle(), "Other");
  EXPECT_EQ(viewer->FindByTitle("nobody"), nullptr);
  // 12345 is a window no client registered, so the lookup yields null rather than throwing.
  EXPECT_EQ(viewer->FindByWindow(12345), nullptr);

  // An entity with an empty title asks for it by its window.
  TEntity bare(viewer.get());
  bare.SetWindow(other->Handle());
  EXPECT_EQ(bare.Title(), "Other");

  // Dropping the client's pointer is enough to unregister it: the server's list shrinks to one and
  // the callback records "-Other".
  other.reset();
  EXPECT_EQ(server->Clients().size(), 1u);
  EXPECT_EQ(events, (std::vector<std::string>{"+Course Viewer", "+Other", "-Other"}));
}

// With no database assigned, name and path requests come back empty, documents come back absent,
// and the server's LastError records why.
TEST_F(Components, WithoutDatabaseTheServerAnswersEmptyOrNotAtAll) {
  auto server = Server();
  auto client = ClientOf(*server, "C");
  EXPECT_EQ(client->MapName("a/b.txt"), "");
  EXPECT_EQ(client->FindPath("a/b.txt"), "");
  EXPECT_EQ(client->GetValue("TessalyHomeDir"), "");  // no OnGetValue handler
  EXPECT_EQ(client->GetDocument("doc"), std::nullopt);
  EXPECT_EQ(server->LastError(), "No database assigned.");
  // The failed start reaches the client as EDuxlo; the message is compared exactly, so any change
  // to its wording breaks this check.
  try {
    client->ExecuteProgram("prog", "", 1, false);
    FAIL() << "executed without a database";
  } catch (const EDuxlo& e) {
    EXPECT_STREQ(e.what(), "Could not execute \"prog.\"");
  }
  // Called on the server directly, the document request throws, whereas the client got nullopt.
  EXPECT_THROW(server->GetDocument("doc"), EDuxlo);
}

// The three documents sit one under, exactly at and far below kDocumentLimit, pinning the
// boundary: a document of exactly kDocumentLimit bytes is already refused.
TEST_F(Components, DatabaseAnswersDocumentsUpToTheLimit) {
  FakeDatabase db;
  db.maps["course"] = "course-2";
  db.entries["b.txt"] = "/store/b.txt";
  db.documents["fits"] = std::vector<std::uint8_t>(kDocumentLimit - 1, 'x');
  db.documents["too big"] = std::vector<std::uint8_t>(kDocumentLimit, 'x');
  db.documents["empty"] = {};
  auto server = Server();
  server->SetDatabase(&db);
  // The handler writes its answer through the out parameter; the client receives whatever it
  // wrote, here "value of " followed by the name.
  server->OnGetValue = [](Persistent*, const std::string& name, std::string& value) {
    value = "value of " + name;
  };
  auto client = ClientOf(*server, "C");
  EXPECT_EQ(client->MapName("course"), "course-2");
  // An unmapped name comes back unchanged because FakeDatabase::MapName falls back to the name
  // itself.
  EXPECT_EQ(client->MapName("plain"), "plain");
  // Not found by its whole name: found by its file-name part.
  EXPECT_EQ(client->FindPath("some/folder/b.txt"), "/store/b.txt");
  // Neither the whole name nor its file-name part is an entry, so the answer is empty rather than
  // an error.
  EXPECT_EQ(client->FindPath("missing"), "");
  EXPECT_EQ(client->GetValue("TessalyWorkArea"), "value of TessalyWorkArea");
  ASSERT_TRUE(client->GetDocument("fits"));
  EXPECT_EQ(client->GetDocument("fits")->size(), kDocumentLimit - 1);
  // kDocumentLimit bytes is the first size refused, and the client sees nullopt for it.
  EXPECT_EQ(client->GetDocument("too big"), std::nullopt);
  // An empty document differs from a missing one: the optional holds a value, and that value is
  // empty.
  ASSERT_TRUE(client->GetDocument("empty"));
  EXPECT_TRUE(client->GetDocument("empty")->empty());
}

// One program name points at a real shell and one at a path that cannot be started, so a failed
// start can be told apart from an unknown name.
TEST_F(Components, ExecuteReturnsTheProcessIdOrWithWaitTheExitCode) {
  FakeDatabase db;
  db.programs["shell"] = "/bin/sh";
  db.programs["nothing"] = "/nonexistent/program";
  auto server = Server();
  server->SetDatabase(&db);
  auto client = ClientOf(*server, "C");
  // Started without a shell in between: the quotes group, nothing else is interpreted.
  EXPECT_EQ(client->ExecuteProgram("shell", "-c \"exit 7\"", 1, true), 7);
  // With wait false, the call returns at once with the started process id instead.
  const int pid = client->ExecuteProgram("shell", "-c \"exit 0\"", 1, false);
  EXPECT_GT(pid, 0);
  // Both starts, the waited one and the other, are kept in the server's list of started processes.
  EXPECT_EQ(server->StartedProcesses().size(), 2u);
  // The name is known but its program cannot be started, which throws just as a name the database
  // does not know does.
  EXPECT_THROW(client->ExecuteProgram("nothing", "", 1, false), EDuxlo);
  EXPECT_THROW(client->ExecuteProgram("unknown", "", 1, false), EDuxlo);
  // Locally the server refuses to block.
  try {
    // Started on the server itself with wait true, the request throws; the message text is
    // compared exactly.
    server->ExecuteProgram("shell", "", 1, true);
    FAIL();
  } catch (const EDuxlo& e) {
    EXPECT_STREQ(e.what(), "Server must not block.");
  }
}

TEST_F(Components, ShutdownEndsStartedProgramsAndReportsOneThatStays) {
  FakeDatabase db;
  db.programs["stubborn"] = "/bin/sh";
  auto server = Server();
  server->SetDatabase(&db);
  // Sets how long shutdown waits for started programs to end, here 300, so the stubborn case does
  // not hold the test long.
  server->SetTerminateWait(300);
  // Stderr is captured because shutdown reports a program it could not end there rather than
  // throwing.
  testing::internal::CaptureStderr();
  // exec: no grandchild outlives the test holding its output open. An ignored signal stays
  // ignored across exec, so the second sleep does not end on SIGTERM.
  const int polite = server->ExecuteProgram("stubborn", "-c \"exec sleep 30\"", 1, false);
  const int stubborn =
      server->ExecuteProgram("stubborn", "-c \"trap '' TERM; exec sleep 30\"", 1, false);
  // Give the shell time to install its trap.
  WaitForProgram(stubborn, 300);
  // Destroying the server runs its shutdown: the polite program ends when asked, while the
  // stubborn one ignores the request and outlasts the wait.
  server.reset();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(ProgramRunning(polite));
  // The report separates its two parts with a carriage return and ends the process id with a
  // period.
  EXPECT_NE(err.find("Could not terminate external application.\rProcess ID: " +
                     std::to_string(stubborn) + "."),
            std::string::npos)
      << err;
  // Searching for the polite id followed by a period confirms that only the stubborn program was
  // reported.
  EXPECT_EQ(err.find(std::to_string(polite) + "."), std::string::npos);
  // The stubborn sleep would otherwise run on for 30 s after the test, so it is killed and then
  // waited for.
  KillProgram(stubborn);
  WaitForProgram(stubborn, 2000);
}

TEST_F(Components, ShutdownQuitsEveryClientWhichThenDoesNotUnregister) {
  auto server = Server();
  auto first = ClientOf(*server, "A");
  auto second = ClientOf(*server, "B");
  std::vector<bool> server_down;
  // Only the second client has a quit handler; its flag records whether the quit came because the
  // server was going down.
  second->OnQuitMsgReceived = [&](Persistent*, bool down, bool&) { server_down.push_back(down); };
  // Destroying the server sends each registered client a quit message.
  server.reset();
  EXPECT_TRUE(first->QuitReceived());
  EXPECT_TRUE(second->QuitReceived());
  EXPECT_TRUE(first->ServerDown());
  // The handler ran exactly once, with down true; the first client took the quit without any
  // handler.
  EXPECT_EQ(server_down, std::vector<bool>{true});
}

TEST_F(Components, AClientTheServerDeclaredDownSendsNoUnregistration) {
  auto server = Server();
  auto client = ClientOf(*server, "A");
  // A quit built by hand: code kMsgQuit and one flag byte, here 1, which the client reads as the
  // server being down.
  TDuxloMessageStream quit(kMsgQuit);
  quit.WriteByte(1);
  // A window handle alone is enough for SendRequest to reach the client.
  TEntity target;
  target.SetWindow(client->Handle());
  server->SendRequest(target, quit, nullptr);
  ASSERT_TRUE(client->QuitReceived());
  // Because the client took the server as down, destroying it sends no unregistration, so the
  // server still lists it.
  client.reset();
  EXPECT_EQ(server->Clients().size(), 1u);  // still listed: no 4099 came
}

TEST_F(Components, QuitCanBeRefused) {
  auto server = Server();
  auto client = ClientOf(*server, "A");
  // The handler clears allow, so the quit is not taken: QuitReceived stays false, and with flag
  // byte 0 ServerDown stays false too.
  client->OnQuitMsgReceived = [](Persistent*, bool, bool& allow) { allow = false; };
  TDuxloMessageStream quit(kMsgQuit);
  quit.WriteByte(0);
  TEntity target;
  target.SetWindow(client->Handle());
  server->SendRequest(target, quit, nullptr);
  EXPECT_FALSE(client->QuitReceived());
  EXPECT_FALSE(client->ServerDown());
}

TEST_F(Components, UnregisteringAStrangerIsAnErrorOfTheServer) {
  auto server = Server();
  // The client is made with load false and then sends a raw unregistration for an entity the
  // server never registered.
  auto client = ClientOf(*server, "A", /*load=*/false);
  TDuxloMessageStream message(kMsgUnregister);
  TEntity stranger;
  stranger.SetWindow(0xabc);
  stranger.SetTitle("Ghost");
  // WriteEntity puts the stranger's window and title into the body; the server's error quotes both
  // of them.
  message.WriteEntity(stranger);
  client->SendRequest(client->ServerEntity(), message, nullptr);
  // The handle is printed in lowercase hex padded on the left with spaces, so 0xabc shows as
  // spaces followed by abc.
  EXPECT_EQ(server->LastError(), "Client does not exist (Title: \"Ghost\", Handle:      abc).");
}

TEST_F(Components, ParametersSkipTheServerHandleAndParamStrChecksItsIndex) {
  auto server = Server();
  // Three arguments follow the program path; the middle one uses a spelling other than the one the
  // client drops, so it is kept.
  auto client = ClientOf(*server, "A", false, {"one", "/SERVERHANDLE=1", "two"});
  // ParamCount counts only the arguments: the program path is index 0 and the three given
  // arguments are 1 to 3.
  EXPECT_EQ(client->ParamCount(), 3);
  EXPECT_EQ(client->ParamStr(0), ProgramPath());
  EXPECT_EQ(client->ParamStr(1), "one");
  EXPECT_EQ(client->ParamStr(2), "/SERVERHANDLE=1");  // only the exact spelling is dropped
  EXPECT_EQ(client->ParamStr(3), "two");
  try {
    // 4 is one past the last valid index, so ParamStr throws with the index in its message; -1
    // below is refused the same way.
    client->ParamStr(4);
    FAIL();
  } catch (const EDuxlo& e) {
    EXPECT_STREQ(e.what(), "Illegal \"ParamStr\" parameter: 4");
  }
  EXPECT_THROW(client->ParamStr(-1), EDuxlo);
}

TEST_F(Components, WithoutServerAClientThatShouldRegisterRefusesToLoad) {
  // The command line carries no server handle, so there is no server for the client to register
  // with.
  SetCommandLine({"/opt/test/prog"});
  TkdbDemonClient client;
  client.BeginLoading();
  try {
    // The refusal comes at EndLoading, not at construction or BeginLoading.
    client.EndLoading();
    FAIL();
  } catch (const EDuxlo& e) {
    EXPECT_STREQ(e.what(), "Duxlo server application is not running");
  }
}

TEST_F(Components, ViewerHandleSettingOverridesTheCommandLineUnlessZero) {
  auto server = Server();
  auto other = Server();
  // The setting is a file under the test root holding a hex handle and a newline, which
  // LookUpServer reads.
  const std::string setting = root_ + "/config/morvane/tessaly/demon";
  std::filesystem::create_directories(setting);
  const std::vector<std::string> line{"prog", "/serverhandle=" + HandleText(other->Handle())};
  // A nonzero setting wins over the handle on the command line.
  std::ofstream(setting + "/ViewerHandle") << HandleText(server->Handle()) << "\n";
  EXPECT_EQ(LookUpServer(Folder(), line), server->Handle());
  // All zeros in the setting counts as unset, so the command-line handle is used.
  std::ofstream(setting + "/ViewerHandle") << "00000000\n";
  EXPECT_EQ(LookUpServer(Folder(), line), other->Handle());
  // An empty setting file also falls back to the command line.
  std::ofstream(setting + "/ViewerHandle") << "";
  EXPECT_EQ(LookUpServer(Folder(), line), other->Handle());
  // A later parameter overrides an earlier one; a handle nobody answers at gives 0.
  EXPECT_EQ(LookUpServer(Folder(), {"prog", "/ServerHandle=" + HandleText(other->Handle()),
                                    "/serverhandle=" + HandleText(server->Handle())}),
            server->Handle());
  EXPECT_EQ(LookUpServer(Folder(), {"prog", "/serverhandle=0BADF00D"}), 0u);
  // "zz" is not hex at all and also gives 0 rather than throwing.
  EXPECT_EQ(LookUpServer(Folder(), {"prog", "/serverhandle=zz"}), 0u);
}

TEST_F(Components, ParametersHandedOverReplaceTheListAndNotify) {
  auto server = Server();
  auto client = ClientOf(*server, "A");
  int changes = 0;
  client->OnParamsChange = [&](Persistent*) { ++changes; };
  TDuxloMessageStream message(kMsgParameters);
  // The parameters travel as one text separated by CR LF; "y z" keeps its space within a single
  // parameter, and the trailing CR LF adds no empty entry.
  const std::string text = "/bin/prog\r\nx\r\ny z\r\n";
  message.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  TEntity target;
  target.SetWindow(client->Handle());
  // One message from the server replaces the client's whole list and fires OnParamsChange once.
  server->SendRequest(target, message, nullptr);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(client->Params(), (std::vector<std::string>{"/bin/prog", "x", "y z"}));
}

TEST_F(Components, UnknownCodesGoToOnGotAMessage) {
  auto server = Server();
  std::vector<std::uint32_t> codes;
  server->OnGotAMessage = [&](Persistent*, TDuxloMessageStream& m) { codes.push_back(m.Code()); };
  auto client = ClientOf(*server, "A");
  // No request is handled under code 5000, so the server hands the whole message to OnGotAMessage
  // instead of dropping it.
  TDuxloMessageStream message(5000);
  message.WriteString("hello");
  client->SendRequest(client->ServerEntity(), message, nullptr);
  EXPECT_EQ(codes, std::vector<std::uint32_t>{5000});
}

TEST_F(Components, RepliesNobodyWaitsForStayPendingButBounded) {
  auto server = Server();
  auto client = ClientOf(*server, "A", false);
  TEntity target;
  target.SetWindow(client->Handle());
  // 100 replies arrive with no request waiting for them, enough for the kept list to fill up to
  // kMaxPendingReplies.
  for (int i = 0; i < 100; ++i) {
    TDuxloMessageStream stray(kMsgReply);
    stray.WriteInt(i);
    server->SendRequest(target, stray, nullptr);
  }
  ASSERT_EQ(client->PendingReplies().size(), TkdbCustomDemon::kMaxPendingReplies);
  // The oldest went first.
  TDuxloMessageStream newest = client->PendingReplies().back();
  newest.SetPosition(0);
  EXPECT_EQ(newest.ReadInt(), 99);
}

TEST_F(Components, RegistrationsAreBounded) {
  auto server = Server();
  auto client = ClientOf(*server, "A", false);
  TEntity record;
  record.SetTitle("again");
  // The same record is sent kMaxClients + 5 times, and the list still reaches the cap, so repeated
  // titles are never merged into one entry.
  for (std::size_t i = 0; i < TkdbDemonServer::kMaxClients + 5; ++i) {
    TDuxloMessageStream message(kMsgRegister);
    message.WriteEntity(record);
    client->SendRequest(client->ServerEntity(), message, nullptr);
  }
  EXPECT_EQ(server->Clients().size(), TkdbDemonServer::kMaxClients);
  // Registrations past the cap are refused and leave this text in LastError.
  EXPECT_EQ(server->LastError(), "Too many clients registered.");
}

TEST_F(Components, MalformedRequestsAreIgnoredAndTheServerGoesOn) {
  auto server = Server();
  auto client = ClientOf(*server, "A", false);
  // Each code is paired with a raw body that cannot be read as that request; the comment beside
  // each case says what is wrong with it.
  const std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> bad = {
      {kMsgRegister, {1, 0, 0, 0, 2, 0, 0, 0, 9, 0, 0, 0, 'x'}},  // truncated entity record
      {kMsgGetValue, {0xFF, 0xFF, 0xFF, 0xFF}},                   // negative string length
      {kMsgMapName, {0xFF, 0xFF, 0xFF, 0x7F}},                    // huge string length
      {kMsgFindClient, {}},                                       // no kind
      {kMsgFindClient, {9}},                                      // unknown kind
      {kMsgQuit, {}},                                             // no flag
  };
  for (const auto& [code, payload] : bad) {
    TDuxloMessageStream message(code);
    message.WriteBytes(payload);
    TDuxloMessageStream reply;
    // A reply stream is passed, so an empty reply shows that the server answered nothing to the
    // malformed request.
    client->SendRequest(client->ServerEntity(), message, &reply);
    EXPECT_EQ(reply.Size(), 0u) << code;
  }
  // Even the truncated registration added no client, and none of the cases set LastError.
  EXPECT_TRUE(server->Clients().empty());
  EXPECT_EQ(server->LastError(), "");
  // Still serving.
  server->OnGetValue = [](Persistent*, const std::string&, std::string& v) { v = "fine"; };
  EXPECT_EQ(client->GetValue("x"), "fine");
}

TEST_F(Components, LocalValuesWithoutTheServer) {
  SetProgramPath("/opt/course/bin/prog.exe");
  TkdbDemonClient client;
  // With the server switched off, the client answers the two known names itself, from its program
  // folder with a trailing slash, and any other name with empty text.
  client.SetUseTessalyServer(false);
  EXPECT_EQ(client.GetValue("TessalyHomeDir"), "/opt/course/bin/");
  EXPECT_EQ(client.GetValue("TessalyWorkArea"), "/opt/course/bin/");
  EXPECT_EQ(client.GetValue("Other"), "");
}

TEST_F(Components, TranslationFromDiskReplacesExactlyTheLastFourCharacters) {
  // "calc.ex": the extension has two letters, still four characters go: "cal.itl".
  std::ofstream(root_ + "/cal.itl") << "[hello]=Hallo|$$";
  SetProgramPath(root_ + "/calc.ex");
  TkdbDemonClient client;
  client.SetUseTessalyServer(false);
  // Loading finishes here without any server, and afterwards the translator uses the entry from
  // the file beside the program.
  client.SetMultiStart(true);
  client.BeginLoading();
  client.EndLoading();
  EXPECT_EQ(client.Translator().TranslateText("hello"), "Hallo");
}

TEST_F(Components, TranslationThroughTheServer) {
  FakeDatabase db;
  const std::string text = "[hello]=Bonjour|$$";
  SetProgramPath("/opt/prog.exe");
  // The program path is first mapped through the database, and the translation document is stored
  // under the mapped path with ".itl" in place of ".exe".
  db.maps["/opt/prog.exe"] = "/courses/prog.exe";
  db.documents["/courses/prog.itl"] = std::vector<std::uint8_t>(text.begin(), text.end());
  auto server = Server();
  server->SetDatabase(&db);
  auto client = ClientOf(*server, "A");
  // The translator answers from the document the server supplied for the mapped name.
  EXPECT_EQ(client->Translator().TranslateText("hello"), "Bonjour");
}

TEST_F(Components, SecondServerInstanceEndsWithoutSendingAnything) {
  auto first = std::make_unique<TkdbDemonServer>();
  first->BeginLoading();
  first->EndLoading();
  EXPECT_FALSE(first->SecondInstance());
  // The first server's own entity holds a nonzero mutex, the lock the second instance runs into.
  EXPECT_NE(first->OwnEntity().Mutex(), 0u);
  auto second = std::make_unique<TkdbDemonServer>();
  second->BeginLoading();
  second->EndLoading();
  EXPECT_TRUE(second->SecondInstance());
  // The lock goes with its holder.
  first.reset();
  second.reset();
  // Both holders are released before a third server is made, so it finds no lock held and becomes
  // a first instance again.
  auto third = std::make_unique<TkdbDemonServer>();
  third->BeginLoading();
  third->EndLoading();
  EXPECT_FALSE(third->SecondInstance());
}

// A second instance of a window's server checks the lock before it opens its socket: at no
// moment is it listed beside the first.
TEST_F(Components, ASecondServerOnALoadingWindowIsNeverListed) {
  // The window starts loading before its server does, so the server's EndLoading can be checked
  // while its window is still loading.
  const auto loaded_server = [](Component& window) {
    window.BeginLoading();
    auto* server = new TkdbDemonServer(&window);  // owned by the window
    server->BeginLoading();
    return server;
  };
  Component first_window, second_window;
  TkdbDemonServer* first = loaded_server(first_window);
  // After BeginLoading alone nothing is listed; a server appears in LiveServers only after
  // EndLoading.
  EXPECT_TRUE(LiveServers(Folder()).empty());  // not before its lock is held
  first->EndLoading();
  first_window.EndLoading();
  ASSERT_FALSE(first->SecondInstance());
  EXPECT_EQ(LiveServers(Folder()), std::vector<std::uint32_t>{first->Handle()});

  TkdbDemonServer* second = loaded_server(second_window);
  // While the second server sits between BeginLoading and EndLoading, only the first server is
  // listed.
  EXPECT_EQ(LiveServers(Folder()).size(), 1u);
  second->EndLoading();
  EXPECT_TRUE(second->SecondInstance());
  // The second instance ends with handle 0 and never joins the list.
  EXPECT_EQ(second->Handle(), 0u);
  EXPECT_EQ(LiveServers(Folder()), std::vector<std::uint32_t>{first->Handle()});
}

// Clients that take the quit message but never acknowledge it cost the shutdown one bound in
// all, not one each.
TEST_F(Components, ShutdownWaitsForMuteClientsTogether) {
  auto server = Server();
  std::vector<Descriptor> mute;  // listening, never accepting: the frames are never read
  for (std::uint32_t handle = 0x1000; handle < 0x1004; ++handle) {
    // Each mute socket sits at the name a client with that handle would use, so the server's quit
    // frames queue there unread.
    mute.push_back(ListenAt(Folder() + "/" + ClientSocketName(handle)));
    TEntity record;
    record.SetWindow(handle);
    record.SetTitle("mute");
    TDuxloMessageStream message(kMsgRegister);
    message.WriteEntity(record);
    // The registrations are fed straight into HandleMessage rather than sent over a socket.
    server->HandleMessage(message);
  }
  ASSERT_EQ(server->Clients().size(), 4u);
  const std::uint64_t start = MonotonicMilliseconds();
  // Destroying the server sends a quit to all four clients and waits for acknowledgements that
  // never come.
  server.reset();
  // One quit wait (2 s) and some slack; one wait per client would be four of the 5 s bound.
  EXPECT_LT(MonotonicMilliseconds() - start, 2u * TkdbDemonServer::kQuitWaitMs);
}

// Registrations and parameter lists from other programs are bounded in size, and so are the
// replies kept for nobody.
TEST_F(Components, PeerTextsAndKeptRepliesAreBoundedInSize) {
  auto server = Server();
  // Two lengths are tried: exactly kMaxEntityText, which is accepted, and one more, which is
  // refused.
  for (const std::size_t length :
       {TkdbDemonServer::kMaxEntityText, TkdbDemonServer::kMaxEntityText + 1}) {
    for (const bool in_title : {true, false}) {
      TEntity record;
      // Every record uses window 7, yet each accepted registration still adds a client, as the
      // before + 1 check shows.
      record.SetWindow(7);
      (in_title ? record.SetTitle(std::string(length, 't'))
                : record.SetExeName(std::string(length, 'p')));
      // When the long text goes into the exe name, a short title is set as well.
      if (!in_title) record.SetTitle("t");
      TDuxloMessageStream message(kMsgRegister);
      message.WriteEntity(record);
      const std::size_t before = server->Clients().size();
      if (length > TkdbDemonServer::kMaxEntityText) {
        // An oversized field makes HandleMessage throw EDuxlo and leaves the client list
        // unchanged.
        EXPECT_THROW(server->HandleMessage(message), EDuxlo);
        EXPECT_EQ(server->Clients().size(), before);
      } else {
        server->HandleMessage(message);
        EXPECT_EQ(server->Clients().size(), before + 1);
      }
    }
  }

  TDuxloMessageStream params(kMsgParameters);
  // One byte over kMaxParamsText throws and leaves the server's parameter list empty.
  const std::string text(TkdbCustomDemon::kMaxParamsText + 1, 'a');
  params.WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  EXPECT_THROW(server->HandleMessage(params), EDuxlo);
  EXPECT_EQ(server->ParamCount(), 0);

  // Eight replies of 700 KiB each (700 << 10 bytes), each filled with its index, arrive with no
  // request waiting for them.
  for (int i = 0; i < 8; ++i) {
    TDuxloMessageStream reply(kMsgReply);
    reply.WriteBytes(std::vector<std::uint8_t>(700u << 10, static_cast<std::uint8_t>(i)));
    server->HandleMessage(reply);
  }
  std::size_t kept = 0;
  for (const auto& r : server->PendingReplies()) kept += r.Size();
  // The kept sizes add up to no more than kMaxPendingReplyBytes, so the byte total bounds the list
  // as well as the count.
  EXPECT_LE(kept, TkdbCustomDemon::kMaxPendingReplyBytes);
  ASSERT_FALSE(server->PendingReplies().empty());
  EXPECT_EQ(server->PendingReplies().back().Content()[0], 7);  // the newest stays
}

TEST_F(Components, SecondClientInstanceHandsItsParametersToTheFirst) {
  auto server = Server();
  // The first client is made without loading, set to single start and only then loaded, so it
  // becomes the first instance.
  auto first = ClientOf(*server, "Demo", false);
  first->SetMultiStart(false);
  first->BeginLoading();
  first->EndLoading();
  ASSERT_FALSE(first->SecondInstance());
  int changes = 0;
  first->OnParamsChange = [&](Persistent*) { ++changes; };

  // A title differing only in case counts as the same program, so the second instance hands over
  // its arguments instead of running on.
  auto second = ClientOf(*server, "demo", false, {"lesson3", "--fast"});
  second->SetMultiStart(false);
  second->BeginLoading();
  second->EndLoading();
  EXPECT_TRUE(second->SecondInstance());
  EXPECT_EQ(changes, 1);
  // The first client's list becomes the program path followed by the second's two arguments, and
  // OnParamsChange fired once.
  EXPECT_EQ(first->Params(), (std::vector<std::string>{ProgramPath(), "lesson3", "--fast"}));
}

}  // namespace
}  // namespace stavik
