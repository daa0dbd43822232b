/*
 * Declares the redeem and skin chip presenters under SPresenter, the redeem one first.
 */
#include "redeem/wiring.h"

#include "redeem/chips/chip_presenter.h"
#include "redeem/presenter/redeem_presenter.h"

namespace plummet {

void WireRedeem() {
  ReflectionUtils::Declare<SPresenter, XRedeemPresenter>();
  ReflectionUtils::Declare<SPresenter, SkinChipPresenter>();
}

}  // namespace plummet
