// The published properties and events shared by the host-link components.

#include "hostlink/custom_demon.h"
#include "platform/core/class_builder.h"

namespace stavik {

// Built once, on the first call, on top of Component's class info. Each Bool entry pairs a getter
// with its setter, and each Event entry returns that member event of the given component, so every
// published name reaches the member shown.
const ClassInfo& TkdbCustomDemon::StaticClassInfo() {
  using T = TkdbCustomDemon;
  static const ClassInfo info =
      ClassBuilder<T>("TkdbCustomDemon", Component::StaticClassInfo())
          .Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate)
          .Bool("AutoCreateItlFile", &T::AutoCreateItlFile, &T::SetAutoCreateItlFile)
          .Bool("MultiStart", &T::MultiStart, &T::SetMultiStart)
          .Bool("UseTessalyServer", &T::UseTessalyServer, &T::SetUseTessalyServer)
          .Event(
              "OnGotAMessage", [](T & c) -> auto& { return c.OnGotAMessage; })
          .Event(
              "OnQuitMsgReceived", [](T & c) -> auto& { return c.OnQuitMsgReceived; })
          .Event(
              "OnParamsChange", [](T & c) -> auto& { return c.OnParamsChange; })
          .Build();
  return info;
}

}  // namespace stavik
