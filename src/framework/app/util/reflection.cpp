/*
 * Writes a type's name with points between its namespaces, so a::b::C becomes a.b.C.
 */
#include "framework/app/util/reflection.h"

#include "platform/core/type_name.h"

namespace plummet {

std::string ReflectionUtils::FullName(const std::type_info& type) {
  std::string name = TypeName(type);
  for (size_t at; (at = name.find("::")) != name.npos;) name.replace(at, 2, ".");
  return name;
}

}  // namespace plummet
