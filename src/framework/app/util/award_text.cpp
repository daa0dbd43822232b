/*
 * Writes diamond amounts as grouped whole units plus a cut fraction, with fewer decimals while the
 * balance is between 90000 and 99000.
 */
#include "framework/app/util/award_text.h"

#include "framework/app/util/util.h"
#include "platform/core/port.h"

namespace plummet {
namespace {

constexpr int64_t kAtomsPerUnit = 10000;

int DecimalsFor(double balance) {
  if (balance < 90000 || balance > 99000) return 3;
  return balance <= 95000 ? 1 : 2;
}

}  // namespace

std::string DiamondText(int64_t atoms, int decimals) {
  const auto fraction = [decimals](int64_t part) {
    return Util::NumberToString(part * 0.0001, decimals, true);
  };
  if (atoms < kAtomsPerUnit) return fraction(atoms);
  // The fraction loses its leading 0: 12345678 atoms at 3 decimals give 1,234 and 0.567, joined as
  // 1,234.567. A zero fraction adds nothing.
  return Util::ToThousandsString(atoms / kAtomsPerUnit) + fraction(atoms % kAtomsPerUnit).substr(1);
}

std::string AwardText(int64_t atoms) {
  DiamondBalance* balance = Port<DiamondBalance>::Find();
  return DiamondText(atoms, DecimalsFor(balance ? balance->diamond() : 0));
}

}  // namespace plummet
