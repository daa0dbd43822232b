#pragma once

namespace plummet {

// Declares the presenters of the wheel, the race and the rating prompt, and answers what the gameplay and the
// redeem area need from them.
void WireActivities();

}  // namespace plummet
