/*
 * Describes the mapper's area by two members, its position under "start".
 */
#include "platform/physics/shatter/uv_mapper.h"

#include "platform/core/data/record.h"

namespace plummet {

void UvMapper::Describe(Record& member) {
  member("start", area.position);
  member("size", area.size);
}

}  // namespace plummet
