#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace plummet {

// Widens the orthographic camera of its object on an upright screen that is narrower than 750 x 1334.
class ScreenAdaptationTools : public Component {
 private:
  void OnCreate() override;
};

// Scales sprites to the view of the orthographic camera on its object.
class SpriteTools : public Component {
 public:
  enum class EUpdateType { UpdateOnAwake, UpdateOnViewportChanged };
  enum class EFillModel { ShowAll, Full, WithHeight, WithWidth };

  struct SpriteInfo {
    std::string Value;  // the path of the child that has the sprite
    EFillModel Model = EFillModel::ShowAll;

    void Describe(Record& member);
  };

  void Describe(Record& member) override;

  EUpdateType TickType = EUpdateType::UpdateOnAwake;
  std::vector<SpriteInfo> Members;

 private:
  void OnStart() override { FitAll(); }
  void OnLateUpdate() override;
  void FitAll();

  float ScreenRatio = 0;
};

}  // namespace plummet
