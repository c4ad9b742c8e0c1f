// The server component's published events and its registration with the class factory.

#include "hostlink/demon_server.h"
#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"

namespace stavik {

// The info is built on the first call only, and every later call returns the same object. Each
// event maps its published name to the member through a lambda that returns a reference to it.
const ClassInfo& TkdbDemonServer::StaticClassInfo() {
  using T = TkdbDemonServer;
  static const ClassInfo info =
      ClassBuilder<T>("TkdbDemonServer", TkdbCustomDemon::StaticClassInfo())
          .Creatable()
          .Event(
              "OnClientRegistered", [](T & c) -> auto& { return c.OnClientRegistered; })
          .Event(
              "OnClientUnregistered", [](T & c) -> auto& { return c.OnClientUnregistered; })
          .Event(
              "OnGetValue", [](T & c) -> auto& { return c.OnGetValue; })
          .Build();
  return info;
}

namespace {
// Registers the class during static initialization of this file, through an object that only this
// file can see.
const ClassRegistration registration(TkdbDemonServer::StaticClassInfo());
}  // namespace

}  // namespace stavik
