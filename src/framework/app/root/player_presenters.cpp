/*
 * Makes the presenters and keeps them in one list sorted by falling priority, the order in which
 * hooks reach them. Lookup, scene changes and listener removal walk a copied list of pointers, so
 * an addition meanwhile does not disturb the walk.
 */
#include <algorithm>

#include "framework/app/root/presenter.h"
#include "framework/app/util/reflection.h"

namespace plummet {

void SPlayer::LoadAllPresenter() {
  for (const auto& declared : ReflectionUtils::GetSubClassName<SPresenter>()) {
    // A presenter may already exist, made by another's constructor through GetPresenter.
    if (!HasPresenter(declared.type)) Guarded([&] { AddPresenter(declared.make()); });
  }
}

SPresenter& SPlayer::AddPresenter(std::unique_ptr<SPresenter> presenter) {
  auto& all = instance().presenters_;
  // Equal priorities keep the order of arrival: in 10, 5, 5, 0 a new 5 goes before the 0.
  const auto firstLower = std::find_if(
      all.begin(), all.end(), [&](const auto& other) { return other->Priority() < presenter->Priority(); });
  return **all.insert(firstLower, std::move(presenter));
}

SPresenter* SPlayer::FindPresenter(std::type_index type) {
  for (SPresenter* presenter : Presenters()) {
    // Matches the exact class, not a base of it.
    if (type == typeid(*presenter)) return presenter;
  }
  return nullptr;
}

std::vector<SPresenter*> SPlayer::Presenters() {
  std::vector<SPresenter*> all;
  all.reserve(instance().presenters_.size());
  for (const auto& presenter : instance().presenters_) all.push_back(presenter.get());
  return all;
}

void SPlayer::OnEnterMainScene() {
  for (SPresenter* presenter : Presenters()) presenter->OnEnterMainScene();
}

void SPlayer::OnExitMainScene() {
  for (SPresenter* presenter : Presenters()) presenter->OnExitMainScene();
}

void SPlayer::RemoveAllListener(Owner owner) {
  for (SPresenter* presenter : Presenters()) presenter->RemoveListener(owner);
  listener().Remove(owner);
}

}  // namespace plummet
