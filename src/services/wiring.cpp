/*
 * Connects the interfaces that lower layers declare to the services that fulfil them. Each small
 * struct forwards an interface's calls to a service, and WireServices plugs it into its port,
 * after registering the scene templates and declaring the presenters. Code that reaches a service
 * through one of these ports needs WireServices to have run.
 */
#include "services/wiring.h"

#include "framework/app/dialogs/needs.h"
#include "framework/app/root/needs.h"
#include "framework/app/util/award_text.h"
#include "platform/core/port.h"
#include "platform/native/stand_in.h"
#include "platform/scene/templates.h"
#include "platform/ui/panel.h"
#include "services/config/core_data_presenter.h"
#include "services/currency/currency.h"
#include "services/language/language_manager.h"
#include "services/loading/automation_starter.h"
#include "services/loading/loading_scene.h"
#include "services/sdk/ads/ad_presenter.h"
#include "services/sdk/main_thread_queue.h"
#include "services/sdk/sdk.h"
#include "services/wallet/reward_presenter.h"

namespace plummet {
namespace {

struct NativeTime : NetworkTime {
  bool HadInitNtpTime() override { return Sdk::HadInitNtpTime(); }
  int64_t GetCurrentNtpTime() override { return Sdk::GetCurrentNtpTime(); }
};

struct BridgeQueue : MainThreadQueue {
  // The call is made for its effect; the result is not used.
  void Create() override { Loom::Current(); }
};

struct NationalCurrency : CurrencyText {
  std::string GetSymbol() override { return Currency::GetSymbol(); }
  std::string ToRateMoneyString(double value, bool trim) override {
    return Currency::ToRateMoneyString(value, trim);
  }
};

struct WalletDiamonds : DiamondBalance {
  // The wallet is looked up at each call, so plugging the port does not touch it.
  double diamond() override { return RewardPresenter::Instance().diamond(); }
};

struct TableTranslation : DialogTranslation {
  void AddObserver(ui::Panel& content) override { LanguageMgr::AddObserver(content); }
};

struct PlacementPreparation : AdPreparation {
  void PreShow(const std::string& pointName) override {
    // The interface knows a placement by its name, while the presenter wants an identifier made
    // from it.
    AdSdkPresenter::Instance().PreShow(SdkIdentify::Make(pointName));
  }
};

}  // namespace

void WireServices() {
  StandIn::Get();

  // The text is the name a template is registered under, so it must match what a lookup asks for.
  Templates::Register<LoadingScene>("LoadingScene");
  Templates::Register<AutomationStarter>("AutomationStarter");
  ReflectionUtils::Declare<SPresenter, AdSdkPresenter, CoreDataPresenter, RewardPresenter>();

  Port<NetworkTime>::Plug<NativeTime>();
  Port<MainThreadQueue>::Plug<BridgeQueue>();
  Port<CurrencyText>::Plug<NationalCurrency>();
  Port<DiamondBalance>::Plug<WalletDiamonds>();
  Port<DialogTranslation>::Plug<TableTranslation>();
  Port<AdPreparation>::Plug<PlacementPreparation>();
}

}  // namespace plummet
