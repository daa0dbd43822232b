/*
 * Builds the skin pages of the three versions, which share ShowRoles to fill a list and WarmRoles
 * to prepare it ahead. NewItem is where they differ: version 1 borrows its items from a pool, and
 * the others create theirs. Version 1 fills one list for each game and switches between them,
 * whereas versions 2 and 3 refill a single list when another game is to be shown. Preload can come
 * before a page opens, and OnInit registers the classes that the page's content needs before that
 * content is set.
 */
#include "redeem/chips/pages/skin_pages.h"

#include "platform/ui/packages.h"
#include "redeem/account/user_box.h"
#include "redeem/chips/pages/skin_item.h"
#include "redeem/guide/entry_button.h"
#include "redeem/pages/broadcast_line.h"
#include "redeem/pages/object_pool.h"
#include "redeem/presenter/redeem_presenter.h"
#include "redeem/redeem_helper.h"
#include "redeem/selection/game_tab.h"

namespace plummet {
namespace {

constexpr char kTabUrl[] = "ui://XSkinChipV1/皮肤兑换厂家-item";
constexpr int kPreloadedItems = 15;

// Tab 0 belongs to "game_list_0", and both OnEnter and OnExit find the lists by this name.
std::string ListName(int tab) { return fmt::format("game_list_{}", tab); }

}  // namespace

void SkinPage::ShowRoles(std::string_view listName, RedeemGameType game) {
  auto& list = Child<ui::List>(listName);
  // The old items are disposed of, not returned to the pool, so a list of pooled items must be
  // emptied by other means first if they are to be reused.
  list.DisposeChildren();
  for (const SkinChipShowEntry& role : SkinChipPresenter::Instance().GetSkinChipShowList(game))
    list.Add(NewItem()).Init(role);
  list.ScrollTo(Vec2(0));
}

// Queues one job for each role rather than one for the page, so the work is split into small
// pieces. Without a first game the list is empty and nothing is queued.
void SkinPage::WarmRoles(ItemMaker newItem, FirstGame firstGame) {
  const auto roles = [firstGame] {
    const std::optional<RedeemGameType> game = firstGame();
    return game ? SkinChipPresenter::Instance().GetSkinChipShowList(*game) : SkinChipPresenter::ShowList{};
  };
  for (size_t index = 0; index < roles().size(); ++index) {
    ui::Packages::Warm([roles, index, newItem]() -> ui::Widget& {
      // An item shows its texts only in a list.
      auto& list = ui::Make<ui::List>();
      // Read afresh inside the job, so that if the list has become shorter since the job was
      // queued, the result is an empty ui::List and not an index out of range.
      const auto shown = roles();
      if (index < shown.size()) list.Add(newItem()).Init(shown[index]);
      return list;
    });
  }
}

void SkinChipDialog::Preload() {
  // Registered before the pool makes its first items, because NewItem later casts what it gets
  // from the pool to SkinItem.
  ui::Packages::Register<SkinChipItem>(SkinChipItem::UI_URL);
  XRedeemObjPool::instance().PreloadObject(SkinChipItem::UI_URL, kPreloadedItems);
  const auto mainGame = []() -> std::optional<RedeemGameType> {
    const auto games = SkinChipPresenter::Instance().AllGameTypes();
    // Checked before indexing: when the list is too short to have a main game, neither a banner
    // nor any roles are prepared.
    if (games.size() <= XRedeemData::kMainGame) return std::nullopt;
    return games[XRedeemData::kMainGame];
  };
  // The games' tabs and the main game's banner are set as the page opens.
  ui::Packages::Warm([mainGame]() -> ui::Widget& {
    auto& content = ui::Packages::Create<ui::Panel>(XRedeemHelper::skinPkg, "皮肤碎片-首页");
    for (const RedeemGameType game : SkinChipPresenter::Instance().AllGameTypes())
      AddGameTab(content.Get<ui::Panel>("topList"), kTabUrl, game);
    if (const auto game = mainGame()) content.Get("banner").SetIcon(RedeemInitMgr::GetSkinBannerIcon(*game));
    return content;
  });
  WarmRoles([]() -> SkinItem& { return ui::Packages::CreateAs<SkinChipItem>(SkinChipItem::UI_URL); },
            mainGame);
}

void SkinChipDialog::OnInit() {
  ui::Packages::Register<SkinChipItem>(SkinChipItem::UI_URL);
  SetContentWith(XRedeemHelper::skinPkg, "皮肤碎片-首页", FixMode::Full);
}

void SkinChipDialog::OnEnter() {
  // Kept for as long as the page is open, since the tabs, the lists and the banner are all found
  // by an index into this one order.
  games_ = SkinChipPresenter::Instance().AllGameTypes();
  for (int index = 0; index < std::ssize(games_); ++index) {
    AddGameTab(Child<ui::Panel>("topList"), kTabUrl, games_[index]).OnClick(this, [this, index] {
      SelectTab(index);
    });
    ShowRoles(ListName(index), games_[index]);
  }
  SelectTab(XRedeemData::kMainGame);
  // Opening the page by any route completes the guide, not just a tap made during it. Repeating
  // this costs nothing, as the presenter ignores an unchanged value.
  SkinChipPresenter::Instance().guideId(1);
}

SkinItem& SkinChipDialog::NewItem() const {
  return *Handle(dynamic_cast<SkinItem*>(XRedeemObjPool::instance().GetObject(SkinChipItem::UI_URL)));
}

// Switches the visible list, the lit tab and the banner together. The lists were filled on
// entering, so no items are made here. The index must lie within games_, or at() throws.
void SkinChipDialog::SelectTab(int index) {
  SelectPage("tabGame", fmt::format("game_{}", index));
  LightGameTab(Child<ui::Panel>("topList"), index);
  Child("banner").SetIcon(RedeemInitMgr::GetSkinBannerIcon(games_.at(index)));
}

// Gives the borrowed items back so that the next opening can reuse them.
void SkinChipDialog::OnExit() {
  for (int index = 0; index < std::ssize(games_); ++index) {
    for (ui::Widget* item : Child<ui::List>(ListName(index)).Children())
      XRedeemObjPool::instance().ReturnObject(item);
  }
}

void SkinChipDialogV2::Preload() {
  WarmRoles([]() -> SkinItem& { return ui::Packages::CreateAs<SkinChipItemV2>(SkinChipItemV2::ITEMURL); },
            GameSelectItemV2::FirstChosen);
}

void SkinChipDialogV2::OnInit() {
  ui::Packages::Register<RunTextComp>(RunTextComp::kUrl);
  SetContentWith(XRedeemHelper::redeemPkgV2, "皮肤首页V2", FixMode::Full);
}

void SkinChipDialogV2::OnEnter() {
  Child<RunTextComp>("bottomText").Init(RunTextComp::fromId_Skin);
  // The callback refills the one list for whichever game it is given, and ShowRoles also scrolls
  // back to the start.
  GameSelectItemV2::FillList(Child<ui::List>("gameList"), this,
                             [this](const GameShowEntry& game) { ShowRoles("itemList", game.gameType); });
}

SkinItem& SkinChipDialogV2::NewItem() const {
  return ui::Packages::CreateAs<SkinChipItemV2>(SkinChipItemV2::ITEMURL);
}

void SkinChipDialogV3::Preload() {
  WarmRoles([]() -> SkinItem& { return ui::Packages::CreateAs<SkinChipItemV3>(SkinChipItemV3::ITEMURL); },
            MainGame);
}

void SkinChipDialogV3::OnInit() {
  ui::Packages::Register<UserInfoEditBox>(UserInfoEditBox::kUrl);
  SetContentWith(XRedeemHelper::redeemPkgV3, "皮肤首页V3", FixMode::Full);
}

void SkinChipDialogV3::OnEnter() {
  // The box is set up before ShowMainGame, which already refreshes its avatar.
  Child<UserInfoEditBox>("userBox").Init();
  ShowMainGame();
  auto& events = XRedeemPresenter::Instance().listener;
  events.OnMainGameChanged(this, [this] { ShowMainGame(); });
  events.ChangeHead(this, [this] { Child<UserInfoEditBox>("userBox").RefreshHead(); });
}

SkinItem& SkinChipDialogV3::NewItem() const {
  return ui::Packages::CreateAs<SkinChipItemV3>(SkinChipItemV3::ITEMURL);
}

void SkinChipDialogV3::ShowMainGame() {
  Child<UserInfoEditBox>("userBox").RefreshHead();
  const RedeemGameType game = XRedeemPresenter::Instance().GetGameList().at(0);
  // Stores the new game and compares the old one in a single step. An event that leaves the main
  // game as it was thus keeps the items and the scroll position, though the avatar is refreshed
  // each time.
  if (std::exchange(mainGame, game) != game) ShowRoles("list", game);
}

}  // namespace plummet
