#pragma once

namespace plummet {

// Declares the redeem area's presenters. Call it before WireServices, so that they run ahead of the wallet.
void WireRedeem();

}  // namespace plummet
