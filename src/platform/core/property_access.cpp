#include "platform/core/property_access.h"

#include "platform/core/errors.h"
#include "platform/core/persistent.h"

namespace stavik {

PropertyTarget ResolvePropertyPath(Persistent& object, std::string_view path) {
  Persistent* current = &object;
  for (;;) {
    const std::size_t dot = path.find('.');
    const std::string_view part = path.substr(0, dot);
    const PropertyInfo* property = current->GetClassInfo().FindProperty(part);
    if (!property) {
      throw PropertyError("class " + current->ClassName() + " has no property '" +
                          std::string(part) + "'");
    }
    if (dot == std::string_view::npos) return {current, property};
    if (property->Kind() != PropertyKind::Object) {
      throw PropertyError("property '" + std::string(part) + "' of class " + current->ClassName() +
                          " is not an object property");
    }
    current = property->GetObject(*current);
    if (!current) throw PropertyError("property '" + std::string(part) + "' holds no object");
    path.remove_prefix(dot + 1);
  }
}

}  // namespace stavik

namespace stavik {

std::string GetPropertyText(const PropertyInfo&, const Persistent&) {
  throw PropertyError("not implemented yet");
}

std::string GetPropertyText(Persistent& object, std::string_view path) {
  PropertyTarget target = ResolvePropertyPath(object, path);
  return GetPropertyText(*target.property, *target.object);
}

void SetPropertyFromText(const PropertyInfo&, Persistent&, std::string_view, Persistent*) {
  throw PropertyError("not implemented yet");
}

void SetPropertyFromText(Persistent& object, std::string_view path, std::string_view value,
                         Persistent* handler_object) {
  PropertyTarget target = ResolvePropertyPath(object, path);
  SetPropertyFromText(*target.property, *target.object, value, handler_object);
}

}  // namespace stavik
