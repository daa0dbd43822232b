/*
 * Hands out widgets by URL, used ones before new ones, and takes them back when a page is done
 * with them. Each URL has its own queue in waiting_, first in, first out; PreloadObject fills it
 * ahead of need.
 */
#include "redeem/pages/object_pool.h"

#include "platform/ui/packages.h"

namespace plummet {
namespace {

void ResetAttr(ui::Widget& widget) {
  widget.touchable = true;
  widget.SetVisible(true);
  widget.SetGrayed(false);
  if (auto* panel = widget.As<ui::Panel>()) {
    for (ui::Widget* child : panel->Children()) ResetAttr(*child);
  }
}

}  // namespace

ui::Widget* XRedeemObjPool::GetObject(const std::string& url) {
  if (url.empty()) {
    LogError("url Error == " + url);
    return nullptr;
  }
  ui::Widget* object = CreateObject(url);
  if (!object) return nullptr;
  object->SetAlpha(1);
  object->SetRotation(0);
  object->SetScale(1);
  ResetAttr(*object);
  return object;
}

ui::Widget* XRedeemObjPool::CreateObject(const std::string& url) {
  const std::string normal = ui::Packages::Normalize(url);
  if (normal.empty()) return nullptr;
  // Handles whose widget was destroyed while it waited are dropped until a live one turns up, or
  // the queue is empty and a new one is made.
  for (auto& queue = waiting_[normal]; !queue.empty();) {
    ui::Widget* object = queue.front().Get();
    queue.pop_front();
    if (object) return object;
  }
  return &ui::Packages::Create(normal);
}

void XRedeemObjPool::ReturnObject(Handle<ui::Widget> object) {
  if (!object || object->IsDisposed()) return;
  object->RemoveFromParent();
  waiting_[object->Url()].push_back(object);
}

void XRedeemObjPool::PreloadObject(const std::string& url, int count) {
  if (count > 0 && !url.empty()) StartRoutine(this, LoadObj(url, count));
}

// The URL is taken by value, because the routine runs on over several frames, when the caller's
// string may be gone.
Routine XRedeemObjPool::LoadObj(std::string url, int count) {
  for (int i = 0; i < count; ++i) {
    ReturnObject(ui::Packages::Create(url));
    co_await NextFrame();
  }
}

void XRedeemObjPool::Clear() {
  for (const auto& [url, queue] : std::exchange(waiting_, {})) {
    for (const auto& object : queue) {
      if (object) object->Dispose();
    }
  }
}

}  // namespace plummet
