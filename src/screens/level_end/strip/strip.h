#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/panel.h"

namespace plummet {

// The texts of a strip's multipliers, and one drawn from them.
struct MultipleInfo {
  double mul = 0;
  int mulIndex = 0;
  std::vector<std::string> multipleStrList = {"1",   "1.1", "1.2", "1.5", "2", "2.5", "3",
                                              "3.5", "4",   "5",   "6",   "7", "8",   "10"};
};

// An endless row of multipliers that runs to the right and comes to rest with a chosen one in the middle.
class MultipleListNode : public ui::Panel {
 public:
  using Callback = std::function<void()>;
  static constexpr char kUrl[] = "ui://MultipleReward/倍数组件";

  // Called when it has come to rest.
  void InitCallback(Callback callback) { _call = std::move(callback); }
  // At least one. The first is shown as a question mark until it has gone round.
  void SetMultipleList(const std::vector<std::string>& texts);
  void StartSpin(int targetIndex, float delayTime);
  void StopSpin();

  // An index beyond either end wraps around.
  double GetMultiple(int index) const { return std::stod(_multipleStrList[NormalMultipleIndex(index)]); }
  int NormalMultipleIndex(int index) const;

 private:
  enum class Stage { Still, Accelerating, Cruising, Braking, Searching };
  struct Items {
    Handle<ui::Widget> node;
    int multipleIndex;
  };

  void OnBuilt() override;
  void OnUpdate() override;

  ui::Widget& CreateGrid();
  void ChangeSpeed(Stage stage, float from, float by);
  void Step(float dt);
  void WrapAround();
  void EaseIntoPlace(const ui::Widget& cell);
  float MiddleX() const { return (_container->Width() - _itemWidth) / 2; }

  std::vector<std::string> _multipleStrList = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  std::deque<Items> _itemList;  // from left to right
  Handle<ui::Panel> _container;
  float _itemWidth = 0;
  Callback _call;

  Stage _velocityStep = Stage::Still;
  float _accleTime = 0;
  float _velocity = 0;
  float _velocityStart = 0;
  float _velocityDelta = 0;
  int _targetSpinId = 0;
  bool _spinning = false;
  bool _stopping = false;
};

}  // namespace plummet
