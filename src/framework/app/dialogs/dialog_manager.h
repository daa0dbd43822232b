#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "framework/app/dialogs/dialog.h"
#include "framework/app/events/event_dispatch.h"

namespace plummet {

// Knows the open dialogs by their class's `kName`, keeps the game paused while there are any, and runs the
// openings that wait for their turn. The stage owns the dialogs, so one that is still fading out can stand
// beside a new one of its class.
class SDialogManager : public Tracked {
 public:
  enum class EventType { OnDialogOpen, OnDialogClose };

  class Listener : public SEventDispatch<EventType, std::string_view> {
   public:
    void OnDialogOpen(Owner owner, Callback callback) { Add(owner, EventType::OnDialogOpen, callback); }
    void OnDialogClose(Owner owner, Callback callback) { Add(owner, EventType::OnDialogClose, callback); }
  };

  SDialogManager();
  static SDialogManager& instance() { return Single<SDialogManager>(); }
  static Listener& listener() { return instance().listener_; }

  // Any arguments go to T's public InitData. A T that is open already is returned as it is.
  template <class T, class... Args>
  static T& OpenDialog(Args&&... args) {
    if (T* open = GetDialog<T>()) return *open;
    T& dialog = ui::Make<T>();
    Register(dialog, T::kName);
    dialog.Open([&] {
      if constexpr (sizeof...(Args) > 0) dialog.InitData(std::forward<Args>(args)...);
    });
    return dialog;
  }

  // Null unless it is open.
  template <class T>
  static T* GetDialog() {
    return dynamic_cast<T*>(Find(T::kName));
  }
  template <class T>
  static bool HasDialog() {
    return Find(T::kName) != nullptr;
  }
  template <class T>
  static void CloseDialog() {
    if (SDialog* dialog = Find(T::kName)) dialog->Close();
  }

  static bool hasAnyDialog() { return dialogCount() > 0; }
  static int dialogCount() { return static_cast<int>(Dialogs().size()); }
  // In order of opening.
  static std::vector<std::string> OpenNames();
  static void CloseAllDialog();
  // Forgets the dialogs and the wait list without closing anything.
  static void Clear();

  // Each opening runs after a second without any dialog.
  static void AddDialogToWaitList(std::function<void()> open);
  static void InsertDialogToWaitList(std::function<void()> open, int index);
  static void CheckDialogWaitList();

  // For SDialog.
  static void OnDialogOpen(SDialog& dialog);
  static void OnDialogClose(SDialog& dialog);
  // While one lives, a dialog that cannot be made throws to its opener, which then answers for whatever waits
  // for it. Elsewhere such a dialog is logged, and the game goes on as if it had been closed at once.
  class OpenerAnswers {
   public:
    OpenerAnswers() { ++instance().openersAnswering_; }
    ~OpenerAnswers() { --instance().openersAnswering_; }
    OpenerAnswers(const OpenerAnswers&) = delete;
    OpenerAnswers& operator=(const OpenerAnswers&) = delete;
  };
  static bool IsOpenerAnswering() { return instance().openersAnswering_ > 0; }
  // A dialog that could not be made is not tried again in this run: its files do not mend themselves.
  static bool IsUnmakeable(const std::string& name) { return instance().unmakeable_.contains(name); }
  static void MarkUnmakeable(const std::string& name) { instance().unmakeable_.insert(name); }

 private:
  static void Register(SDialog& dialog, std::string_view name);
  static SDialog* Find(std::string_view name);
  static std::vector<Handle<SDialog>>& Dialogs();
  static void StandStillWhileOpen();
  void Update();

  std::vector<Handle<SDialog>> dialogs_;
  std::deque<std::function<void()>> waitList_;
  std::set<std::string> unmakeable_;
  int openersAnswering_ = 0;
  float secondsWithoutDialog_ = 0;
  Listener listener_;
};

// Base of a dialog T that opens itself by its class. `Base` may be a dialog class that several share.
template <class T, class Base = SDialog>
class SDialogX : public Base {
 public:
  template <class... Args>
  static T& OpenDialog(Args&&... args) {
    return SDialogManager::OpenDialog<T>(std::forward<Args>(args)...);
  }
  static bool isShowing() { return SDialogManager::HasDialog<T>(); }
};

}  // namespace plummet
