/*
 * Answers whether an advertisement may appear, from state that the stored filters keep in the
 * preferences under a prefix and a record name. Filter takes the current threshold and compares it
 * with that state, OnShow notes a show, and Reset clears the state for filters that reset daily.
 * The count and first-requests filters also count inside Filter, so call it once per real request
 * and not just to look.
 */
#include "services/sdk/ads/ad_filters.h"

#include <charconv>
#include <cmath>

#include "platform/core/numbers/saturate.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"
#include "services/sdk/ads/ad_positions.h"
#include "services/sdk/bridge/test_config.h"
#include "services/sdk/sdk_ab.h"

namespace plummet {
namespace {

constexpr int kNeverShown = -1;

void Store(const std::string& key, Preferences::Value value) {
  Preferences::Set(key, std::move(value));
  Preferences::Save();
}

// A text that is not a whole number counts as 0.
int64_t StoredMillis(const std::string& key) {
  const std::string text = Preferences::GetString(key, "0");
  int64_t millis = 0;
  const char* end = text.data() + text.size();
  // The whole text must be used up: "12x" gives 0, and so does a number too large for 64 bits.
  return std::from_chars(text.data(), end, millis).ptr == end ? millis : 0;
}

// Logs a filter's answer with its reasons, and gives it.
bool Verdict(const AdPosition& position, const char* filter, bool passes, const auto&... reasons) {
  SdkLog::Log(position.LogTag(), "---", filter, ":", passes ? "YES" : "NO", reasons...);
  return passes;
}

}  // namespace

StoredAdFilter::StoredAdFilter(const char* keyPrefix, AdFilterSettings settings)
    : _key(keyPrefix + settings.record), settings_(std::move(settings)) {}

int StoredAdFilter::RefreshThreshold() {
  if (!settings_.abName.empty() && !settings_.abKey.empty()) {
    // The result replaces the threshold and is passed in again on the next call, so the configured
    // value serves as the starting point.
    settings_.threshold = SdkAb::GetFunAb(settings_.abName, settings_.abKey, settings_.threshold);
  }
  return settings_.threshold;
}

bool AdFilterCount::Filter(const AdPosition& position) {
  const int target = RefreshThreshold();
  if (target <= 0) return Verdict(position, "AdFilterCount", true, "---target:0");
  // -1 stands for no show yet and lets the request through, while 0 means a show has happened and
  // nothing has been blocked since.
  const int blocked = Preferences::GetInt(_key, kNeverShown);
  if (blocked == kNeverShown) return Verdict(position, "AdFilterCount", true, "(Never)---target:", target);
  // With a target of 2, a show stores 0; the next two requests find 0 and 1 and are blocked, and
  // the third finds 2 and passes. The count then stays at 2 until another show.
  if (blocked < target) Store(_key, blocked + 1);
  return Verdict(position, "AdFilterCount", blocked >= target, "---hasCount:", blocked, "---target:", target);
}

void AdFilterCount::OnShow(const AdPosition& position) {
  SdkLog::Log(position.LogTag(), "AdFilterCount:OnShow()");
  Store(_key, 0);
}

void AdFilterCount::Reset() {
  if (ResetsDaily()) Store(_key, kNeverShown);
}

bool AdFilterFirstNoShow::Filter(const AdPosition& position) {
  const int target = RefreshThreshold();
  const int seen = Preferences::GetInt(_key);
  // Counted even when the threshold is 0, so a threshold raised later takes earlier requests into
  // account. With a target of 2, requests that find 0 and 1 are blocked and the one that finds 2
  // passes.
  Store(_key, SaturatedSum(seen, 1));
  if (target <= 0) return Verdict(position, "AdFilterFirstNoShow", true, "---target:0");
  return Verdict(position, "AdFilterFirstNoShow", seen >= target, "---hadCheckTimes:", seen,
                 "---target:", target);
}

void AdFilterFirstNoShow::Reset() {
  if (ResetsDaily()) Store(_key, 0);
}

bool AdFilterTime::Filter(const AdPosition& position) {
  const int target = RefreshThreshold();
  if (target <= 0) return Verdict(position, "AdFilterTime", true, "---target:0");
  // The distance counts and not the direction, so that a clock set back does not block for long.
  const double millis =
      std::abs(static_cast<double>(Time::UnixMillis()) - static_cast<double>(StoredMillis(_key)));
  // Seconds become milliseconds in floating point, because a large target times 1000 would
  // overflow an int. A target of 30 passes from 30000 on; with no stored time the distance runs
  // from 1970 and is far larger.
  const bool passes = static_cast<float>(target) * 1000 <= static_cast<float>(millis);
  return Verdict(position, "AdFilterTime", passes, "---hasTime:", static_cast<int64_t>(millis / 1000),
                 "'s---target：", target);
}

void AdFilterTime::OnShow(const AdPosition& position) {
  SdkLog::Log(position.LogTag(), "AdFilterTime:,OnShow()");
  Store(_key, std::to_string(Time::UnixMillis()));
}

void AdFilterTime::Reset() {
  // Zero puts the last show at 1970, so the next request is not held up.
  if (ResetsDaily()) Store(_key, std::string("0"));
}

bool AdFilterVip::Filter(const AdPosition& position) {
  if (!_isVip()) return true;
  SdkLog::Log(position.LogTag(), "is VIP,cannot LoadAd/Show");
  return false;
}

}  // namespace plummet
