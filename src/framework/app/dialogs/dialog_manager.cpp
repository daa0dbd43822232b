/*
 * Keeps the list of open dialogs and the queue of openings that wait for a quiet moment. Opening
 * and closing both end in StandStillWhileOpen, which derives the pause from the list. Update
 * measures the time without a dialog and starts the next waiting opening once it reaches a second.
 */
#include "framework/app/dialogs/dialog_manager.h"

#include "framework/app/root/player.h"
#include "platform/core/time.h"
#include "platform/ui/packages.h"

namespace plummet {
namespace {

constexpr float kQuietSecondsBeforeNext = 1;

}  // namespace

SDialogManager::SDialogManager() {
  SPlayer::AddUpdate(this, [this] { Update(); });
}

std::vector<Handle<SDialog>>& SDialogManager::Dialogs() {
  // Dialogs may be destroyed without a close, so dead handles are swept out at each access, and
  // counts and searches see only living ones.
  std::erase_if(instance().dialogs_, [](Handle<SDialog> dialog) { return !dialog; });
  return instance().dialogs_;
}

void SDialogManager::Register(SDialog& dialog, std::string_view name) {
  dialog.name = name;
  Dialogs().push_back(dialog);
}

SDialog* SDialogManager::Find(std::string_view name) {
  for (Handle<SDialog> dialog : Dialogs()) {
    if (dialog->name == name) return dialog.Get();
  }
  return nullptr;
}

std::vector<std::string> SDialogManager::OpenNames() {
  std::vector<std::string> names;
  for (Handle<SDialog> dialog : Dialogs()) names.push_back(dialog->name);
  return names;
}

void SDialogManager::OnDialogOpen(SDialog&) { StandStillWhileOpen(); }

void SDialogManager::OnDialogClose(SDialog& dialog) {
  std::erase(Dialogs(), Handle(dialog));
  StandStillWhileOpen();
}

// The game stands still while any dialog is open, and so does the warming of screens: a dialog's frames are
// dear already, and the HUD's buttons, which open what is warmed, are under it.
void SDialogManager::StandStillWhileOpen() {
  SPlayer::isRunning(!hasAnyDialog());
  ui::Packages::HoldWarming(hasAnyDialog());
}

void SDialogManager::CloseAllDialog() {
  // Works on a copy, since Close erases from the list; a handle may also have become empty through
  // an earlier Close.
  for (Handle<SDialog> dialog : std::vector(Dialogs())) {
    if (dialog) dialog->Close();
  }
}

void SDialogManager::Clear() {
  instance().dialogs_.clear();
  instance().waitList_.clear();
}

void SDialogManager::AddDialogToWaitList(std::function<void()> open) {
  InsertDialogToWaitList(std::move(open), static_cast<int>(instance().waitList_.size()));
}

void SDialogManager::InsertDialogToWaitList(std::function<void()> open, int index) {
  auto& waitList = instance().waitList_;
  // An index equal to the size is valid and appends: with two waiting, 0 to 2 are accepted.
  if (index < 0 || index > std::ssize(waitList)) {
    throw std::out_of_range(fmt::format("The dialogs' wait list has no place {}", index));
  }
  waitList.insert(waitList.begin() + index, std::move(open));
  // Each insertion restarts the wait, so one made after 0.9 quiet seconds still waits a full
  // second.
  instance().secondsWithoutDialog_ = 0;
}

void SDialogManager::CheckDialogWaitList() {
  auto& waitList = instance().waitList_;
  if (hasAnyDialog() || waitList.empty()) return;
  // Taken out before it runs, because the opening may itself change the wait list.
  const auto open = std::move(waitList.front());
  waitList.pop_front();
  // An opening that fails lets the next one have its turn.
  if (open) Guarded(open);
}

void SDialogManager::Update() {
  secondsWithoutDialog_ += Time::Delta();
  if (secondsWithoutDialog_ >= kQuietSecondsBeforeNext) CheckDialogWaitList();
  // Checked last, so a dialog opened just above resets the time at once. An opening that leaves no
  // dialog does not, and the next one can run at the following update.
  if (hasAnyDialog()) secondsWithoutDialog_ = 0;
}

}  // namespace plummet
