#pragma once

#include <deque>
#include <map>

#include "platform/core/routine.h"
#include "platform/core/scope.h"
#include "platform/ui/widget.h"

namespace plummet {

// Keeps the items of the first page version between openings. They wait without a parent, off the stage.
class XRedeemObjPool : public Tracked {
 public:
  static XRedeemObjPool& instance() { return Single<XRedeemObjPool>(); }

  // A waiting one or a new one, shown, touchable and in colour throughout. Null for a URL that names nothing.
  ui::Widget* GetObject(const std::string& url);
  void ReturnObject(Handle<ui::Widget> object);
  // Makes one in each frame.
  void PreloadObject(const std::string& url, int count);
  void Clear();

 private:
  ui::Widget* CreateObject(const std::string& url);
  Routine LoadObj(std::string url, int count);

  std::map<std::string, std::deque<Handle<ui::Widget>>> waiting_;
};

}  // namespace plummet
