/*
 * Throws a logic error that names the interface without an answer.
 */
#include "platform/core/port.h"

#include <stdexcept>

#include "platform/core/type_name.h"

namespace plummet {

void ThrowUnplugged(const std::type_info& need) {
  throw std::logic_error("Nothing answers " + TypeName(need));
}

}  // namespace plummet
