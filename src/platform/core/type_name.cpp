/*
 * Demangles a type's name and falls back to the raw name when that fails.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace plummet {

std::string TypeName(const std::type_info& type) {
  // The demangled text is allocated with malloc, so it goes back through free.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

}  // namespace plummet
