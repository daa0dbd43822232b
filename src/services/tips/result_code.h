/*
 * Lists the reasons for a refusal and gives each its name as text. BigTips::ShowTips takes a code,
 * gets its name and looks that up in the language table, so a name here is a key as well as an
 * identifier. If the table has no such key, the player sees the name itself.
 */
#pragma once

#include <array>

#include "platform/core/data/enum_names.h"

namespace plummet {

// Why something was refused. A code's name is the language key of the tip that tells the player.
enum class ResultCode {
  // The values are written out, so a code keeps its number when others are added or moved.
  Ok = 0,
  Error = 1,
  Invalid = 2,
  NotEnoughGold = 3,
  NotEnoughCash = 4,
  NotEnoughAmazonCard = 5,
  NetworkError = 6,
  UnderReview = 7,
  NotEnough = 8,
  NotUnlocked = 9,
  NotEnoughWzDiamond = 10,
  NotEnoughRedeemTask = 11,
  NotEnoughTask1 = 12,
  NotEnoughTask2 = 13,
  NotEnoughPrefix = 14,
  NotEnoughAd = 15,
  NotEnoughDay = 16,
  NotEnoughLevel = 17,
  RedeemIsActivating = 18,
  RedeemIsVerifying = 19,
  RedeemIsProcessing = 20,
  RedeemIsFinish = 21,
  RedeemIsFailure = 22,
  RedeemIsSubmitting = 23,
  // The numbering has gaps: 24, 26, 28 and 29 belong to no code.
  TodayUsedUp = 25,
  InCooldown = 27,
  NotEnoughChip = 30,
  RedeemIsNotAmazon = 31,
  TargetNotReached = 32,
  PleaseCheckTheFormat = 33,
  ContinueTomorrowTps = 34,
  WaitInfo = 35,
  NotEnoughSkinChip = 36,
  RedeemSelectGameTps = 37,
  Evaluate_Ab_Close = 38,
  NextDaySpin = 39,
  // The spelling is part of the language key, so a change here must be made in the name table and
  // the translations too.
  CompeletLevel = 40,
};

// Pairs each code with its name. A new code needs its own entry here, with the text spelled like
// the language key. The array takes its size from the entries, so there is no count to keep up.
constexpr auto EnumNames(ResultCode) {
  using enum ResultCode;
  return std::to_array<Named<ResultCode>>({
      {Ok, "Ok"},
      {Error, "Error"},
      {Invalid, "Invalid"},
      {NotEnoughGold, "NotEnoughGold"},
      {NotEnoughCash, "NotEnoughCash"},
      {NotEnoughAmazonCard, "NotEnoughAmazonCard"},
      {NetworkError, "NetworkError"},
      {UnderReview, "UnderReview"},
      {NotEnough, "NotEnough"},
      {NotUnlocked, "NotUnlocked"},
      {NotEnoughWzDiamond, "NotEnoughWzDiamond"},
      {NotEnoughRedeemTask, "NotEnoughRedeemTask"},
      {NotEnoughTask1, "NotEnoughTask1"},
      {NotEnoughTask2, "NotEnoughTask2"},
      {NotEnoughPrefix, "NotEnoughPrefix"},
      {NotEnoughAd, "NotEnoughAd"},
      {NotEnoughDay, "NotEnoughDay"},
      {NotEnoughLevel, "NotEnoughLevel"},
      {RedeemIsActivating, "RedeemIsActivating"},
      {RedeemIsVerifying, "RedeemIsVerifying"},
      {RedeemIsProcessing, "RedeemIsProcessing"},
      {RedeemIsFinish, "RedeemIsFinish"},
      {RedeemIsFailure, "RedeemIsFailure"},
      {RedeemIsSubmitting, "RedeemIsSubmitting"},
      {TodayUsedUp, "TodayUsedUp"},
      {InCooldown, "InCooldown"},
      {NotEnoughChip, "NotEnoughChip"},
      {RedeemIsNotAmazon, "RedeemIsNotAmazon"},
      {TargetNotReached, "TargetNotReached"},
      {PleaseCheckTheFormat, "PleaseCheckTheFormat"},
      {ContinueTomorrowTps, "ContinueTomorrowTps"},
      {WaitInfo, "WaitInfo"},
      {NotEnoughSkinChip, "NotEnoughSkinChip"},
      {RedeemSelectGameTps, "RedeemSelectGameTps"},
      {Evaluate_Ab_Close, "Evaluate_Ab_Close"},
      {NextDaySpin, "NextDaySpin"},
      {CompeletLevel, "CompeletLevel"},
  });
}

}  // namespace plummet
