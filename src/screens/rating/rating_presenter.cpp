/*
 * Decides whether the rating prompt may open, from one saved number and a configured switch, and
 * saves that number when it changes.
 */
#include "screens/rating/rating_presenter.h"

#include "framework/app/saves/data_manager.h"
#include "services/config/core_data_presenter.h"

namespace plummet {
namespace {

SDataOption<EvaluateData>& Option() { return SDataManager::GetOption<EvaluateData>(); }

}  // namespace

void EvaluateData::Describe(Record& member) { member("evaluateGuide", evaluateGuide); }

void EvaluatePresenter::OnInit() { Option(); }

ResultCode EvaluatePresenter::AllowShowEvaluate() const {
  const bool isSwitchedOn = CoreDataPresenter::GameAbData().openRate();
  Util::LogDebug("fun_rate_switch > allShowEvaluate", isSwitchedOn);
  // Having rated outweighs the switch: such a player gets Error even while the prompt is switched
  // off. Evaluate_Ab_Close therefore means switched off for someone who has not rated.
  if (const int guide = Option().data.evaluateGuide; guide == EvaluateData::kRated) {
    Util::LogDebug("评分引导 不允许弹出， 弹过了", fmt::format("clickEvaluate evaluateGuide:{}", guide));
    return ResultCode::Error;
  }
  return isSwitchedOn ? ResultCode::Ok : ResultCode::Evaluate_Ab_Close;
}

void EvaluatePresenter::SetEvaluateGuide(int value) {
  // The exchange stores the new value and returns the old one, so setting the same value twice
  // does not write the save again.
  if (std::exchange(Option().data.evaluateGuide, value) == value) return;
  Option().SetDirty();
  // Written at once: after a kill within the timed save, the player would be asked to rate again.
  SDataManager::SaveAllDataTogether();
}

}  // namespace plummet
