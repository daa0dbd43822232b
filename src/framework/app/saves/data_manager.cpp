/*
 * Loads records from the preferences and writes them back after changes. Saving has two stages:
 * SaveData puts a record's text into the preferences and raises needFlush_, and FlushIfNeeded
 * later sends everything gathered to the store in one Preferences::Save. Update paces both in
 * play, while the other save calls hurry the first stage or both.
 */
#include "framework/app/saves/data_manager.h"

#include "framework/app/root/player.h"
#include "framework/app/saves/stored_text.h"
#include "framework/app/util/util.h"
#include "platform/core/application.h"
#include "platform/core/data/base64.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"

namespace plummet {
namespace {

// The log counts in millions of 100 ns ticks.
constexpr double kMillisPerLoggedUnit = 100;

// A save of 25 ms is logged as 0.25.
void SaveTimed(ISDataOption& option) {
  const int64_t start = Time::UnixMillis();
  option.SaveNow();
  Util::LogDebug("save", option.name, (Time::UnixMillis() - start) / kMillisPerLoggedUnit);
}

}  // namespace

void ISDataOption::SaveNow() { SDataManager::SaveDataNow(*this); }

bool ISDataOption::TakeOver(const std::string& oldKey) {
  const std::string old = Preferences::GetString(oldKey);
  if (old.empty()) return false;
  try {
    FromJson(FromBase64(old));
  } catch (const std::exception&) {
    return false;
  }
  // The new entry must not reach the disk later than the emptying of the old.
  SetDirty();
  SaveNow();
  // Once emptied, the old entry reads as missing, so a later TakeOver cannot put it over newer
  // data.
  Preferences::Set(oldKey, "");
  return true;
}

void SDataManager::CheckInit() {
  if (!std::exchange(isInit_, true)) Application::Get().suspending.Connect(this, SaveAllDataNow);
}

std::string SDataManager::KeyFor(std::string_view fullName) {
  // The key is fixed when the record is made; changing IsEmptyPackage later does not move it.
  return fmt::format("{}{}", SPlayer::IsEmptyPackage() ? "__PlaceOption_" : "__Option_", fullName);
}

ISDataOption* SDataManager::Find(std::type_index type) {
  for (const auto& option : instance().options_) {
    if (option->dataType == type) return option.get();
  }
  return nullptr;
}

ISDataOption& SDataManager::Adopt(std::unique_ptr<ISDataOption> option) {
  LoadData(*option);
  return *instance().options_.emplace_back(std::move(option));
}

void SDataManager::LoadData(ISDataOption& option) {
  if (!ReadStoredText(option.name, [&](const std::string& json) { option.FromJson(json); })) {
    // A fresh record is not marked dirty, so nothing is stored until its owner marks it.
    option.MakeFresh();
  }
}

// Reads into the same objects, so references to them stay valid, but changes not yet stored are
// lost.
void SDataManager::LoadAllData() {
  for (const auto& option : instance().options_) LoadData(*option);
}

void SDataManager::SaveData(const ISDataOption& option) {
  StoreText(option.name, option.ToJson());
  NeedFlushData();
}

void SDataManager::SaveDataNow(ISDataOption& option) {
  if (!std::exchange(option.isDirty, false)) return;
  option.savePassTime = 0;
  SaveData(option);
}

void SDataManager::SaveAllDataNow() {
  for (const auto& option : instance().options_) Guarded([&] { option->SaveNow(); });
}

void SDataManager::SaveAllDataOnFrame() {
  for (const auto& option : instance().options_) {
    if (option->isDirty) option->SetDirty(true);
  }
}

void SDataManager::SaveAllDataTogether() {
  SaveAllDataNow();
  FlushIfNeeded();
}

void SDataManager::Update() {
  for (const auto& option : instance().options_) {
    if (!option->isDirty) continue;
    option->savePassTime += Time::Delta();
    if (option->savePassTime < option->saveInterval) continue;
    SaveTimed(*option);
    // One write a frame: three records due together take three frames, the first in the list going
    // first. Those behind it gain no waiting time in this frame.
    break;
  }
  FlushIfNeeded();
}

void SDataManager::FlushIfNeeded() {
  if (std::exchange(instance().needFlush_, false)) Preferences::Save();
}

}  // namespace plummet
