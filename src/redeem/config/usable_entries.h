#pragma once

#include "platform/core/data/json_fwd.h"

namespace plummet {

// Takes out of a document's "redeems" section each partner game and each redeem item that the pages could not
// use: one that is no object, lacks a member that they read, holds a member of the wrong type, or is kept
// under a key other than its id. The rest of the section still serves. With `report`, each one taken out is
// named in an error. What is wrong with the section as a whole is left for its reader to find.
void LeaveOutUnusableEntries(Json& document, bool report);

}  // namespace plummet
