#include "platform/ui/widgets/loader.h"

#include <algorithm>

#include "platform/ui/packages.h"

namespace plummet::ui {

void Loader::SetIcon(const std::string& url) {
  if (url == icon_) return;
  icon_ = url;
  if (content_) content_->Dispose();
  if (!url.empty()) Guarded([&] { content_ = Packages::Create(url); });
  if (!content_) return;
  naturalSize_ = content_->Size();
  Place();
  AddAt(*content_, 0);
}

void Loader::SetFit(LoaderFit fit) {
  fit_ = fit;
  Place();
}

void Loader::OnResized(Vec2 change) {
  Panel::OnResized(change);
  Place();
}

// A component is scaled, because its children need not follow its size; a picture is made for its size.
void Loader::Place() {
  if (!content_) return;
  Vec2 scale = fit_ == LoaderFit::None ? Vec2(1) : Size() / glm::max(naturalSize_, 1.0f);
  if (fit_ == LoaderFit::Contain) scale = Vec2(std::min(scale.x, scale.y));
  if (content_->As<Panel>()) {
    content_->SetScale(scale);
  } else {
    content_->SetSize(naturalSize_ * scale);
  }
  const Vec2 center = content_->ToParent()(content_->Size() * 0.5f);
  content_->SetPosition(content_->Position() + Size() * 0.5f - center);
}

}  // namespace plummet::ui
