#pragma once

#include <functional>
#include <string>

namespace plummet {

class AdPosition;

// Decides, each time a show is asked for, whether the advertisement may appear.
class IAdFilter {
 public:
  virtual ~IAdFilter() = default;

  // True when it may.
  virtual bool Filter(const AdPosition& position) = 0;
  virtual void OnShow(const AdPosition&) {}
  virtual std::string GetRecordKey() const = 0;
  virtual void Reset() {}
};

struct AdFilterSettings {
  std::string record;  // filters of one kind that name the same record share its stored counter
  std::string abName;  // the A/B server and member that may replace the threshold
  std::string abKey;
  int threshold = 0;  // 0 or less lets everything through
  bool needResetEverDay = false;
};

// A filter with a counter in the preferences, and a threshold that follows an A/B value.
class StoredAdFilter : public IAdFilter {
 public:
  std::string GetRecordKey() const override { return _key; }

 protected:
  StoredAdFilter(const char* keyPrefix, AdFilterSettings settings);

  int RefreshThreshold();
  bool ResetsDaily() const { return settings_.needResetEverDay; }

  const std::string _key;

 private:
  AdFilterSettings settings_;
};

// After a show, blocks as many requests as the threshold says.
class AdFilterCount final : public StoredAdFilter {
 public:
  explicit AdFilterCount(AdFilterSettings settings)
      : StoredAdFilter("AdFilter_Count__", std::move(settings)) {}

  bool Filter(const AdPosition& position) override;
  void OnShow(const AdPosition& position) override;
  void Reset() override;
};

// Blocks the first requests ever, as many as the threshold says.
class AdFilterFirstNoShow final : public StoredAdFilter {
 public:
  explicit AdFilterFirstNoShow(AdFilterSettings settings)
      : StoredAdFilter("AdFilter_First__", std::move(settings)) {}

  bool Filter(const AdPosition& position) override;
  void Reset() override;
};

// After a show, blocks for as many seconds as the threshold says.
class AdFilterTime final : public StoredAdFilter {
 public:
  explicit AdFilterTime(AdFilterSettings settings) : StoredAdFilter("AdFilter_Time__", std::move(settings)) {}

  bool Filter(const AdPosition& position) override;
  void OnShow(const AdPosition& position) override;
  void Reset() override;
};

// Blocks for a player who has paid to see no advertisements.
class AdFilterVip final : public IAdFilter {
 public:
  explicit AdFilterVip(std::function<bool()> isVip) : _isVip(std::move(isVip)) {}

  bool Filter(const AdPosition& position) override;
  std::string GetRecordKey() const override { return "vip"; }

 private:
  std::function<bool()> _isVip;
};

// Blocks while a condition holds.
class AdFilterCustom final : public IAdFilter {
 public:
  explicit AdFilterCustom(std::function<bool()> blocks) : _func(std::move(blocks)) {}

  bool Filter(const AdPosition&) override { return !_func(); }
  std::string GetRecordKey() const override { return "custom"; }

 private:
  std::function<bool()> _func;
};

}  // namespace plummet
