#pragma once

#include <optional>

#include "framework/app/events/event_dispatch.h"
#include "framework/app/root/presenter.h"
#include "services/config/game_ab_data.h"
#include "services/config/game_core_config.h"

namespace plummet {

// Owns the two sources of tuning: the numeric configuration, which is settled once per run on entering the
// main scene, and the A/B switches, which follow the servers.
class CoreDataPresenter : public Presenter<CoreDataPresenter> {
 public:
  enum class EventType { OnAbUpdate };

  class Listener : public SEventDispatch<EventType> {
   public:
    void OnAbUpdate(Owner owner, Callback callback) {
      Add(owner, EventType::OnAbUpdate, std::move(callback));
    }
  };

  // Without a readable built-in configuration this is a FatalError. It is raised here, before any presenter
  // wakes and writes to the saves.
  CoreDataPresenter();

  // All four throw until the main scene has been entered.
  static const plummet::GameCoreConfig& GameCoreConfig() { return Instance().coreConfig(); }
  static const std::string& GameCoreConfigOriginData() { return Instance().coreConfigOriginData(); }
  const plummet::GameCoreConfig& coreConfig() const { return InForce().config; }
  const std::string& coreConfigOriginData() const { return InForce().json; }
  static const plummet::GameAbData& GameAbData() { return Instance()._gameAbData; }

  static std::optional<plummet::GameCoreConfig> LoadConfigWithVersion(int version, std::string& originData);

  int Priority() const override { return 100; }
  void OnInit() override;
  void OnEnterMainScene() override;

  Listener listener;

 private:
  struct Document {
    plummet::GameCoreConfig config;
    std::string json;
  };

  const Document& InForce() const;
  void SyncSdkGameData();

  Document builtIn_;
  Document selected_;
  plummet::GameAbData _gameAbData;
  bool _hadEnterMainScene = false;
};

}  // namespace plummet
