/*
 * Gives each test a fresh folder under /tmp, points XDG_RUNTIME_DIR at it and XDG_CONFIG_HOME at
 * its config subfolder, and sets a default command line. TearDown clears the command line and
 * program path and deletes the folder. ClientOf sets a command line naming the server's handle
 * before it constructs the client, so the client is built with that command line in place.
 */
#pragma once
// Every test gets its own runtime and configuration folders, so tests run side by side with
// each other and with anything else on the machine.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hostlink/demon_client.h"
#include "hostlink/demon_server.h"
#include "hostlink/fake_database.h"
#include "hostlink/link_names.h"
#include "platform/base/program_path.h"
#include "platform/ipc/command_line.h"
#include "platform/ipc/runtime_folder.h"

namespace stavik {

class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/stavik-link-XXXXXX";
    // mkdtemp fills in the X's in place, so afterwards `pattern` holds the created folder's name;
    // a null result stops SetUp through ASSERT.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    std::filesystem::create_directory(root_ + "/config");
    // The overwrite flag 1 replaces any value the test process inherited.
    setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
    SetCommandLine({"/opt/test/prog"});
  }
  void TearDown() override {
    SetCommandLine({});
    SetProgramPath({});
    std::error_code ignored;
    // The error_code overload reports a failed removal in `ignored` instead of throwing out of
    // TearDown.
    std::filesystem::remove_all(root_, ignored);
  }

  std::string Folder() const { return root_ + "/stavik"; }

  // A client of `server`, loaded (registered) unless told otherwise.
  std::unique_ptr<TkdbDemonClient> ClientOf(TkdbDemonServer& server, const std::string& title,
                                            bool load = true,
                                            std::vector<std::string> params = {}) {
    // Extra `params` follow the handle argument; the line is set before the client is constructed.
    std::vector<std::string> line{"/opt/test/prog", "/serverhandle=" + HandleText(server.Handle())};
    line.insert(line.end(), params.begin(), params.end());
    SetCommandLine(line);
    auto client = std::make_unique<TkdbDemonClient>();
    client->SetMultiStart(true);
    client->OwnEntity().SetTitle(title);
    // With `load`, BeginLoading is called and then EndLoading, in that order.
    if (load) {
      client->BeginLoading();
      client->EndLoading();
    }
    return client;
  }

  std::unique_ptr<TkdbDemonServer> Server() {
    auto server = std::make_unique<TkdbDemonServer>();
    server->SetMultiStart(true);
    return server;
  }

  std::string root_;
};

}  // namespace stavik
