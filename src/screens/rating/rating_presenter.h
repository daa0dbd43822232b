#pragma once

#include "framework/app/root/presenter.h"
#include "services/tips/result_code.h"

namespace plummet {

class Record;

struct EvaluateData {
  static constexpr const char* kFullName = "Grevix.Scripts.SDK.Evaluate.EvaluateData";
  static constexpr int kRated = 1;

  int evaluateGuide = 0;

  void Describe(Record& member);
};

// Remembers that the player has rated the game.
class EvaluatePresenter : public Presenter<EvaluatePresenter> {
 public:
  void OnInit() override;

  // Ok while the prompt is switched on and the player has not chosen stars yet.
  ResultCode AllowShowEvaluate() const;
  void SetEvaluateGuide(int value);
};

}  // namespace plummet
