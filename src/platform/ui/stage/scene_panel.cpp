#include "platform/ui/scene_panel.h"

#include "platform/core/data/record.h"
#include "platform/ui/packages.h"
#include "platform/ui/stage.h"

namespace plummet::ui {

Panel& ScenePanel::Content() {
  if (!content_) {
    Panel& tree = behind ? Stage::Backdrop() : Stage::Root();
    content_ = Packages::Create<Panel>(package, item);
    content_->SetSize(tree.Size());
    content_->Follow(tree, Relation::Size);
    content_->SetVisible(IsRunning());
    tree.Add(*content_);
  }
  return *content_;
}

void ScenePanel::Describe(Record& member) {
  member("package", package);
  member("item", item);
  member("behind", behind);
  // A template's panel is shown as soon as its scene opens, so what it names must be there.
  if (member.IsReading() && !Packages::Exists(Packages::Url(package, item)))
    throw std::runtime_error("there is no UI item " + Packages::Url(package, item));
}

// One that is added by code gets its item only afterwards.
void ScenePanel::OnEnable() {
  if (!item.empty()) Content().SetVisible(true);
}

void ScenePanel::OnDisable() {
  if (content_) content_->SetVisible(false);
}

void ScenePanel::OnDestroy() {
  if (content_) content_->Dispose();
}

}  // namespace plummet::ui
