#include "redeem/wiring.h"

#include "redeem/presenter/redeem_presenter.h"

namespace plummet {

void WireRedeem() { ReflectionUtils::Declare<SPresenter, XRedeemPresenter>(); }

}  // namespace plummet
