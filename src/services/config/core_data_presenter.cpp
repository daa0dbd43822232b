/*
 * Settles which numeric configuration the game runs on and keeps the A/B switches up to date. The
 * constructor loads the built-in document, OnInit derives the selected one from it, and the first
 * OnEnterMainScene applies the server's delivery and saves the version. Only then does InForce
 * hand out a document.
 */
#include "services/config/core_data_presenter.h"

#include "framework/app/assets/json_meta.h"
#include "services/config/config_validator.h"
#include "services/sdk/sdk_ab.h"

namespace plummet {
namespace {

constexpr const char* kDocument = "game_core_config";

GameCoreConfig LoadBuiltIn(std::string& json) {
  try {
    if (auto config = SJsonMeta::LoadOrigin<GameCoreConfig>(kDocument, json)) return *config;
    // Thrown inside the try, so a missing file ends in the same FatalError as one that fails to
    // load.
    throw std::runtime_error("it is missing");
  } catch (const std::exception& failure) {
    throw FatalError{
        fmt::format("The game cannot start without jsonmeta/{}.json: {}", kDocument, failure.what())};
  }
}

}  // namespace

CoreDataPresenter::CoreDataPresenter() {
  builtIn_.config = LoadBuiltIn(builtIn_.json);
  selected_ = builtIn_;
}

void CoreDataPresenter::OnInit() {
  SdkAb::AddAbListener(GameAbData::AbServerEid, this, [this](bool) { SyncSdkGameData(); });
  selected_.config =
      SGameCoreAbManager::LoadFromAbGameCoreData(builtIn_.config, selected_.json, ValidateConfig);
  SyncSdkGameData();
}

void CoreDataPresenter::OnEnterMainScene() {
  // The flag is set before the update and later entries return here, so the selected document
  // stays as it is for the rest of the run.
  if (std::exchange(_hadEnterMainScene, true)) return;
  const auto delivery =
      SdkAb::GetFunAb<std::string>(GameAbData::AbServerGame, GameAbData::CoreConfigAbKey, "");
  selected_.config =
      SGameCoreAbManager::UpdateAbGameCoreData(selected_.config, delivery, selected_.json, ValidateConfig);
  SGameCoreAbManager::SaveGameCoreVersion(selected_.config);
}

const CoreDataPresenter::Document& CoreDataPresenter::InForce() const {
  if (!_hadEnterMainScene) throw std::logic_error("没进入主界面，还没确定数值版本，不允许调用数值配置");
  // The switch is read at every call, so an A/B update can move readers from one document to the
  // other.
  return _gameAbData.openAuditMode() ? builtIn_ : selected_;
}

void CoreDataPresenter::SyncSdkGameData() {
  // Starts from the defaults, so a switch that no server sets any more falls back. The event goes
  // out last, once all the servers have been read.
  _gameAbData = {};
  for (const char* server : GameAbData::AbArray) _gameAbData.LoadAbValue(server);
  Util::LogDebug("GameSyncData", _gameAbData.ToString());
  listener.EmitEvent(EventType::OnAbUpdate);
}

std::optional<GameCoreConfig> CoreDataPresenter::LoadConfigWithVersion(int version, std::string& originData) {
  // Version 7 is looked up as game_core_config_7.
  const std::string name = fmt::format("{}_{}", kDocument, version);
  auto config = SJsonMeta::LoadOrigin<plummet::GameCoreConfig>(name, originData);
  if (config) {
    Util::LogDebug("GameCoreConfig", "load successful json file: " + name,
                   fmt::format("final version:{}", config->version));
  } else {
    Util::LogDebug("GameCoreConfig", "load failed json file: " + name);
  }
  return config;
}

}  // namespace plummet
