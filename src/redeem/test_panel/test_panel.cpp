/*
 * Fills the testers' panel with live figures and with tools that change the page version, the
 * numeric configuration, balances, skin chips and game lists. OnEnter adds the sections in the
 * order in which they appear, and only in test mode. Balance changes go through Credit, which adds
 * atoms and then tells the listeners. Changing the numeric version reaches furthest, as it erases
 * the preferences and asks the application to quit.
 */
#include "redeem/test_panel/test_panel.h"

#include <charconv>

#include "framework/app/saves/stored_text.h"
#include "platform/core/application.h"
#include "platform/storage/preferences.h"
#include "redeem/chips/chip_presenter.h"
#include "redeem/config/amounts.h"
#include "redeem/guide/entry_button.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "services/config/core_data_presenter.h"
#include "services/language/language_manager.h"
#include "services/tips/big_tips.h"

namespace plummet {
namespace {

using Amounts = XRedeemRewardUtil;

constexpr bool kAndClose = true;

// Held in memory only, so the choice to hide the buttons lasts for one run.
struct TestButtons {
  bool areHidden = false;
};

XRedeemPresenter& Redeem() { return XRedeemPresenter::Instance(); }

// The whole text has to be a number. "12" gives 12, while "12a", " 12", an empty text and a number
// too large for the type give nothing.
template <class Number>
std::optional<Number> NumberIn(const ui::Input& input) {
  const std::string text = input.GetText();
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

int64_t BalanceOf(GameOutType type) {
  return type == GameOutType::Gold ? Amounts::goldAtom() : Amounts::diamondAtom();
}

// A negative amount takes atoms away. The event follows the change, so a listener that reads the
// balance finds the new one.
void Credit(GameOutType type, int64_t atoms) {
  Amounts::AddRewardAtom(type, atoms, false);
  Redeem().listener.EmitEvent(XRedeemPresenter::EventType::OnUpdateRewardUi);
}

}  // namespace

bool XRedeemTestModeDialog::HideTestBtn() { return Single<TestButtons>().areHidden; }

void XRedeemTestModeDialog::InitTest(ui::Widget& btnTest) {
  // Visibility is decided when the button is set up; hiding the test buttons later does not touch
  // it from here.
  btnTest.SetVisible(Util::IsTestMode() && !HideTestBtn());
  btnTest.OnClick(btnTest, [] { OpenDialog(); });
}

void XRedeemTestModeDialog::OnEnter() {
  if (!Util::IsTestMode()) return;
  AddPageVersions();
  AddNumericVersions();
  AddBalance(GameOutType::Diamond, "钻石");
  AddBalance(GameOutType::Gold, "金币");
  AddRedeemTools();
  AddChipTools();
  AddGameLists();
}

void XRedeemTestModeDialog::AddPageVersions() {
  AddLine([] { return fmt::format("游戏币版本:V{}", Redeem().xRedeemVersion()); });
  for (const int version : XRedeemPresenter::supportVersions) {
    AddTestBtn(fmt::format("游戏币版本={}", version), [version] {
      Redeem().xRedeemVersion(version);
      // Dialogs already open were made for the earlier version, so they are all closed.
      SDialogManager::CloseAllDialog();
    });
  }
}

void XRedeemTestModeDialog::AddNumericVersions() {
  AddLine([] {
    const GameCoreConfig& config = CoreDataPresenter::GameCoreConfig();
    return fmt::format("数值版本:{}_{}_{}", config.version, config.subVersion, config.minSubVersion);
  });
  ui::Input& input = AddTestInput("输入数值版本=");
  // Leaving the field is what confirms the number, and text that is no number is ignored. The
  // input owns this handler, which is why it can be held by reference.
  input.On(ui::Event::FocusOut, input, [&input] {
    if (const auto version = NumberIn<int>(input)) SetNumVersionAndRestartApp(*version);
  });
  for (const int version : {101, 102, 103, 104, 105}) {
    AddTestBtn(fmt::format("数值版本={}", version), [version] { SetNumVersionAndRestartApp(version); });
  }
}

// The configuration is loaded and checked before anything is erased, so a version without a usable
// file only shows a tip and leaves the saved data alone.
void XRedeemTestModeDialog::SetNumVersionAndRestartApp(int version) {
  std::string text;
  // Starts as false, so only a load that returns a value lets the change go on.
  bool isSound = false;
  Guarded([&] { isSound = CoreDataPresenter::LoadConfigWithVersion(version, text).has_value(); });
  if (!isSound) return BigTips::ShowTips(fmt::format("本地数值文件错误：game_core_config_{}", version));

  // Captures by value, because it runs a second time after this function has returned.
  const auto startOver = [text, version] {
    // Erasing has to come first, or it would take the replacement text and version with it.
    Preferences::EraseAll();
    StoreText(SGameCoreAbManager::kReplacementKey, text);
    Preferences::Set(SGameCoreAbManager::kVersionKey, version);
    Preferences::Save();
  };
  startOver();
  // Quitting writes the records that are still in memory, so they have to go once more.
  Application::Get().suspending.Connect(Owner::App(), startOver);
  Application::Get().quitRequested = true;
}

void XRedeemTestModeDialog::AddBalance(GameOutType type, const std::string& name) {
  const auto describe = [=] {
    XRedeemConfigAdapterBase& game = XRedeemHelper::configAdapter();
    const bool isGold = type == GameOutType::Gold;
    return fmt::format("{}:{}, 万分比:{}", name, isGold ? Amounts::goldStr() : Amounts::diamondStr(),
                       isGold ? game.goldProgress() : game.diamondProgress());
  };
  AddLine(describe);
  for (const float units : {0.05f, 0.5f, 10.f, 50.f, 100.f, 500.f, 1e3f, 1e4f, 1e5f, 1e6f}) {
    const std::string amount =
        type == GameOutType::Gold ? Amounts::ToThousandDecimalsString(units) : fmt::format("{}", units);
    // A unit is 10000 atoms, so the 0.05 button credits 500. The largest button credits
    // 10000000000, which needs the 64-bit type.
    AddTestBtn(fmt::format("+{}: {}", name, amount),
               [=] { Credit(type, static_cast<int64_t>(units * 10000.f)); });
  }
  // Crediting the negative of the present balance brings it to zero.
  AddTestBtn(name + "清零", [type] { Credit(type, -BalanceOf(type)); });

  ui::Input& input = AddTestInput("输入" + name + "=");
  const auto setBalance = [&input, type] {
    // The typed number is the balance to reach, not an amount to add. If it comes to 50000 atoms
    // and 30000 are held, 20000 are credited; a lower target credits a negative amount.
    if (const auto units = NumberIn<double>(input))
      Credit(type, Amounts::ToAtomUnit(*units) - BalanceOf(type));
    // Emptied after use, so that leaving the field after a submit finds no number and does not set
    // the balance again.
    input.SetText("");
  };
  input.On(ui::Event::Submit, input, setBalance);
  input.On(ui::Event::FocusOut, input, setBalance);
}

void XRedeemTestModeDialog::AddRedeemTools() {
  AddLine("===========游戏币相关功能===========");
  AddTestBtn("打开游戏选择", [] {
    SDialogManager::CloseAllDialog();
    // The stored choice is cleared before the dialog opens, since the dialog picks its step by
    // whether a main game is stored.
    Redeem().ClearSelectGameData_Test();
    RedeemInitMgr::OpenSelectGameDialog();
  });
  AddTestBtn("隐藏测试按钮", [] {
    LanguageMgr::HideTestBtn();
    Single<TestButtons>().areHidden = true;
    SDialogManager::CloseAllDialog();
  });
  AddTestBtn(
      "每日钻石重置", [] { Redeem().hasGetDailyDiamond(false); }, kAndClose);
}

void XRedeemTestModeDialog::AddChipTools() {
  AddLine("===========皮肤碎片===========");
  for (const int percent : {50, 90, 99, 100}) {
    const auto fill = [percent] {
      // The presenter takes a fraction, so 90 percent is passed as 0.9.
      SkinChipPresenter::Instance().test_SetRewardChipProgressAll(percent / 100.0f);
    };
    AddTestBtn(fmt::format("碎片={}%", percent), fill, kAndClose);
  }
  AddTestBtn(
      "清除皮肤数据", [] { SkinChipPresenter::Instance().test_ClearData(); }, kAndClose);
  for (const int seconds : {240, 60, 10}) {
    AddTestBtn(fmt::format("减少冷却{}", seconds),
               [seconds] { SkinChipPresenter::Instance().test_allCoolingTime(seconds); });
  }
}

void XRedeemTestModeDialog::AddGameLists() {
  AddLine("=========== 选择游戏 ===========");
  // The handlers below outlive this function, so they keep a handle to the input and not a local
  // reference.
  const Handle input = AddTestInput("输入游戏列表 1,2,3,4");
  AddTestBtn("确定输入", [input] {
    // The same list goes under both keys.
    for (const char* key : {"choose_games", "choose_games_v3"})
      GameAbData::SetTestValue(key, input->GetText());
    BigTips::ShowTips("确定后 => 打开选择页面");
  });
  // Each button offers one game more than the last: "1,2,3", then "1,2,3,4", up to the number in
  // the loop's bound. The handler copies the text, as the string goes on growing. A tap only fills
  // the input, and the confirm button above stores it.
  std::string games = "1,2";
  for (int last = 3; last <= static_cast<int>(RedeemGameType::CD); ++last) {
    games += fmt::format(",{}", last);
    AddTestBtn(games, [input, games] {
      input->SetText(games);
      BigTips::ShowTips("选择后，确定输入");
    });
  }
}

}  // namespace plummet
