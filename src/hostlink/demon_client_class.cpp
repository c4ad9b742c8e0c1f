// The client component's registration with the class factory (its properties are the base's).

#include "hostlink/demon_client.h"
#include "platform/core/class_builder.h"
#include "platform/core/class_registry.h"

namespace stavik {

const ClassInfo& TkdbDemonClient::StaticClassInfo() {
  using T = TkdbDemonClient;
  static const ClassInfo info =
      ClassBuilder<T>("TkdbDemonClient", TkdbCustomDemon::StaticClassInfo()).Creatable().Build();
  return info;
}

namespace {
const ClassRegistration registration(TkdbDemonClient::StaticClassInfo());
}  // namespace

}  // namespace stavik
