/*
 * Lets code that knows just the MenuServices interface use the living menu. Nearly every call is
 * passed straight on to MenuMgr, which is looked up through MenuMgr::Ins each time, so the one
 * service object holds no state and can serve one menu after another. MenuMgr::Ins therefore has
 * to be set before a service is called.
 */
#include "ui/menu/root/MenuMgrServices.h"

#include "data/GameConfig.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/draw/Sprite.h"
#include "ui/common/MenuServices.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

namespace {

/// The services of the menu that lives, each one its operation of `MenuMgr`.
class MenuMgrServices final : public MenuServices {
public:
    void ShowTips(std::string_view tips, std::vector<std::string> params) override {
        Menu().ShowTips(tips, std::move(params));
    }
    Ref<Node> ShowDialog(std::string_view name) override { return Menu().ShowDialog(name); }
    Ref<PromptDialogMgr> ShowPromptDialog(std::string_view content, int buttons) override {
        return Menu().ShowPromptDialog(content, buttons);
    }
    void Run(Task<> task) override { Menu().Start(std::move(task)); }
    bool IsChainOver() const override { return Menu().IsChainOver(); }
    // Answered from OpenScreens, without the menu itself.
    bool IsTeamBattleOpen() const override { return OpenScreens::Exists(Screens::TeamBattle); }

    void SetGem(int gem, bool isChange) override { Menu().SetGem(gem, isChange); }
    void SetGold(std::int64_t gold, bool isChange) override { Menu().SetGold(gold, isChange); }
    void SetToken(std::int64_t token, bool isChange) override { Menu().SetToken(token, isChange); }
    // Both kinds of counters are filled by position, so gold, gems and tokens must keep this order
    // in the two structs and in RefreshUnwritten.
    TopBarWrites Writes() const override {
        const MenuMgr::BarWrites writes = Menu().Writes();
        return {writes.Gold, writes.Gems, writes.Tokens};
    }
    // Expects counters that Writes returned earlier. CountUp raises the counter of its kind when
    // it starts, so a count begun since then shows up as a difference.
    void RefreshUnwritten(const TopBarWrites& before) override {
        Menu().RefreshUnwritten({before.Gold, before.Gems, before.Tokens});
    }
    Callback<> ShopOf(Currency currency) override;
    Callback<> BackCallBack() const override { return Menu().BackCallBack; }

    void AnimationGetDiamond(const Ref<Node>& fromT, int gemNum, bool toC) override {
        Menu().AnimationGetDiamond(fromT, gemNum, toC);
    }
    void AnimationGetGold(const Ref<Node>& fromT, bool toC) override { Menu().AnimationGetGold(fromT, toC); }
    void AnimationGetToken(const Ref<Node>& fromT, bool toC) override { Menu().AnimationGetToken(fromT, toC); }
    // The parent of the main panel, where AddOnhookItem puts its copies too. What hangs there
    // stays visible when the main panel is hidden.
    Ref<Node> FlightLayer() const override { return Menu().MainPanel->Parent(); }
    void ShowChestCamera(bool shown) override;
    // Gives an empty pointer when the menu has no avatar, so the caller must test it.
    Shared<Sprite> PlayerPicture() const override {
        return Menu().Avatar ? Menu().Avatar->GetSprite() : Shared<Sprite>();
    }

    // Goes to the profile screen directly and not through the menu.
    void OpenPlayerInfo(std::int64_t playerId) override { PlayerInfoSceneMgr::Open(playerId); }
    void ShowLeftMenu() override { Menu().ShowLeftMenu(); }
    void ShowRename() override { Menu().ShowRename(); }
    void ShowUnlockItem() override { Menu().ShowUnlockItem(); }
    void ChangeToShop(int index) override { Menu().ChangeToShop(index); }
    void ShowSetting() override { Menu().ShowSetting(); }
    void ShowMail() override { Menu().ShowMail(); }
    void ShowShare() override { Menu().ShowShare(); }
    void ShowChat() override { Menu().ShowChat(); }
    void ShowSubscribe() override { Menu().ShowSubscribeDialog(); }
    void ChangeToAchievement() override { Menu().ChangeToAchievement(); }
    void ChangeToFriends() override { Menu().ChangeToFriends(); }

private:
    // The services are installed only while the menu lives.
    static MenuMgr& Menu() { return *MenuMgr::Ins; }
};

// An empty callback means that there is no shop to offer for the currency.
Callback<> MenuMgrServices::ShopOf(Currency currency) {
    MenuMgr* menu = MenuMgr::Ins.Get();
    switch (currency) {
    case Currency::Gold:
        return {menu, &MenuMgr::ToGoldShop};
    case Currency::Gems:
        // Fits ChangeToShop, which refuses the diamond tab under the same setting.
        return GameConfig::ShowDiamond ? Callback<>(menu, &MenuMgr::ToDiamondShop) : Callback<>();
    case Currency::RmbToken:
        return {menu, &MenuMgr::ToTokenShop};
    default:
        return {};
    }
}

// Does nothing while the menu has no PCam.
void MenuMgrServices::ShowChestCamera(bool shown) {
    if (Menu().PCam) {
        Menu().PCam->GetNode()->SetActive(shown);
    }
}

} // namespace

void InstallMenuServices(MenuMgr& menu) {
    // Built on the first call and kept until the program ends, so the pointer handed over below
    // stays valid after the menu is gone.
    static MenuMgrServices services;
    MenuServices::Install(&menu, &services);
}
