#pragma once

#include "services/sdk/bridge/bridge.h"

namespace plummet {

// What the two bridges without a native layer share: fixed answers, and advertisements that succeed at once.
class SubstituteProxy : public IBridge {
 public:
  void On(Text) override {}
  void LoadAd(int) override {}
  bool Load2ShowAd(int position, const AdEvent& adEvent, SdkAction onClose) override;
  void LoadRewardAd(int) override {}
  void Load2ShowRewardAd(int position, const AdEvent& adEvent, SdkAction onReward, SdkAction onFail) override;
  bool ShowOpenAd(int position, const AdEvent& adEvent, SdkAction onClose) override;
  bool ShowAd(int position, const AdEvent& adEvent, SdkAction onClose) override;
  bool ShowRewardAd(int position, const AdEvent& adEvent, SdkAction onReward, SdkAction onFail) override;
  void Load2ShowBanner(int, const AdEvent&) override {}
  void SetBannerVisible(bool) override {}
  bool HadCache(int) override { return true; }
  void AdPageShow(int, const AdEvent&) override {}
  void AdPageClick(int, const AdEvent&) override {}
  void AddAdListener(int) override {}
  void PostAbRequest(Text) override {}
  void AddAbListener(Text) override {}
  void RemoveAbListener(Text) override {}
  void AddNtpListener(SdkAction action) override;
  void Track(int, Text, Text) override {}
  void Jump(Text, Text) override {}
  bool Is(Text key) override;
  std::string GetString(Text key, Text str) override;
  int GetInt(Text key) override;
  int64_t GetLong(Text key) override;
  void SetKeyVal(Text key, Text val) override;
  void SetObject(Text, JavaValue) override {}
  void SetFissionListener(ShareCallback action) override;

 private:
  virtual bool ShowsFullAds() const = 0;
  virtual std::string AbContent() const = 0;

  int fullAdTimes = 0;
  int rewardAdTimes = 0;
};

// The fallback for a phone whose native layer is missing: the game plays, with its earning features off.
class EmptyProxy final : public SubstituteProxy {
 public:
  // The A/B content of every server.
  static void SetTestJson(std::string json);
  static const std::string& GetTestJson();

  const char* TypeName() const override { return "EmptyProxy"; }
  std::string GetString(Text key, Text str) override;

 private:
  bool ShowsFullAds() const override { return false; }
  std::string AbContent() const override { return GetTestJson(); }
};

// The editor's bridge, with logging and the test panels on.
class DefaultProxy final : public SubstituteProxy {
 public:
  // The A/B content of every server.
  static void SetTestJson(std::string json);
  static const std::string& GetTestJson();

  const char* TypeName() const override { return "DefaultProxy"; }
  std::string GetString(Text key, Text str) override;
  void Jump(Text key, Text url) override;
  void SetFissionListener(ShareCallback action) override;

 private:
  bool ShowsFullAds() const override { return true; }
  std::string AbContent() const override { return GetTestJson(); }

  ShareCallback shareAction_;
};

}  // namespace plummet
