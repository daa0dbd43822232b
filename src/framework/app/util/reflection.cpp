#include "framework/app/util/reflection.h"

#include <cxxabi.h>

#include <cstdlib>

namespace plummet {

std::string ReflectionUtils::FullName(std::type_index type) {
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = readable ? readable : type.name();
  std::free(readable);
  for (size_t at; (at = name.find("::")) != name.npos;) name.replace(at, 2, ".");
  return name;
}

}  // namespace plummet
