#pragma once

#include "platform/ui/widgets/button.h"
#include "redeem/chips/chip_data.h"

namespace plummet {

// One role on a skin page: its picture, name and chips, kept up to date for as long as it is on the page.
// The page versions differ in their layouts and in what can be tapped.
class SkinItem : public ui::Button {
 public:
  void Init(const SkinChipShowEntry& entry);
  // Reads the role's state again, and shows it.
  void UpdateShowEntry();
  void UpdateUi();

 protected:
  // Where a version's layout keeps the parts that all have.
  struct Parts {
    const char* picture;
    const char* bar;
    const char* count;
  };

  explicit SkinItem(Parts parts) : parts_(parts) {}
  void OnBuilt() override;
  virtual std::string PictureUrl() const = 0;
  virtual void ShowDetails() {}

  const SkinChipShowEntry& entry() const { return entry_; }
  bool IsInUse() const { return entry_.skinChipId > 0 && Parent(); }
  ui::Widget& Bar() const { return Get(parts_.bar); }
  void Redeem() const;

 private:
  void AddTestButtons();

  Parts parts_;
  SkinChipShowEntry entry_;
};

// An item with buttons of its own: one to redeem, and until then one that earns chips with a video.
class ClaimableSkinItem : public SkinItem {
 public:
  bool isVideoLimit() const;
  bool isCoolingEnd() const { return coolingTime() < 0; }
  int64_t coolingTime() const;
  void OnSecondTick();

 protected:
  using SkinItem::SkinItem;
  void OnBuilt() override;
  void ShowDetails() override;

 private:
  void Claim() const;
};

// Version 1 adds the role's description. Its items are pooled.
class SkinChipItem : public ClaimableSkinItem {
 public:
  static constexpr const char* UI_URL = "ui://XSkinChipV1/皮肤兑换列表-item";
  SkinChipItem() : ClaimableSkinItem({"gameIcon", "progressBar", "progressBar.m_title"}) {}

 private:
  std::string PictureUrl() const override;
  void ShowDetails() override;
};

class SkinChipItemV2 : public ClaimableSkinItem {
 public:
  static constexpr const char* ITEMURL = "ui://XRedeemV2/皮肤item";
  SkinChipItemV2() : ClaimableSkinItem({"iconLoader.icon", "bar", "bar.m_title"}) {}

 private:
  std::string PictureUrl() const override;
};

// Version 3 shows the role's card, all of which is the redeem button.
class SkinChipItemV3 : public SkinItem {
 public:
  static constexpr const char* ITEMURL = "ui://XRedeemV3/皮肤itemV3";
  SkinChipItemV3() : SkinItem({"iconLoader.icon", "barNode.bar", "barNode.title"}) {}

 private:
  void OnBuilt() override;
  std::string PictureUrl() const override;
};

}  // namespace plummet
