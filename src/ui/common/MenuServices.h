#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Shared.h"
#include "engine/core/tasks/Task.h"
#include "engine/scene/Node.h"
#include "rules/Reward.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PromptDialogMgr;
class Sprite;

/// How often each currency of the top bar has been written or set counting, to tell what a step wrote.
struct TopBarWrites {
    int Gold = 0;
    int Gems = 0;
    int Tokens = 0;
};

/// What the shared pieces below the menu ask of it: tips and dialogs, the top bar and its currencies, the flights of
/// rewards, and the ways to the menu's own screens. The menu installs its services while it lives; out of the menu
/// there are none, and `Current` is null.
class MenuServices {
public:
    virtual ~MenuServices() = default;

    /// The menu's services, or null while no menu lives.
    static MenuServices* Current();
    /// Offers the services for as long as `owner` lives; null services withdraw them.
    static void Install(Owner owner, MenuServices* services);

    // Tips, dialogs and the menu's tasks
    virtual void ShowTips(std::string_view tips, std::vector<std::string> params = {}) = 0;
    virtual Ref<Node> ShowDialog(std::string_view name) = 0;
    virtual Ref<PromptDialogMgr> ShowPromptDialog(std::string_view content, int buttons) = 0;
    /// Runs the task for as long as the menu lives.
    virtual void Run(Task<> task) = 0;
    /// Whether the pop-ups that open the menu are over.
    virtual bool IsChainOver() const = 0;
    /// Whether the team battle's room is open, which the top bar's ways out wait for.
    virtual bool IsTeamBattleOpen() const = 0;

    // The top bar
    virtual void SetGem(int gem, bool isChange) = 0;
    virtual void SetGold(std::int64_t gold, bool isChange) = 0;
    virtual void SetToken(std::int64_t token, bool isChange) = 0;
    virtual TopBarWrites Writes() const = 0;
    /// Writes the player's balances into the bar, except those written or set counting since `before`.
    virtual void RefreshUnwritten(const TopBarWrites& before) = 0;
    /// The way to the shop's tab that sells the currency, or nothing where the shop sells none.
    virtual Callback<> ShopOf(Currency currency) = 0;
    /// The menu's callback of the back button.
    virtual Callback<> BackCallBack() const = 0;

    // Rewards that fly to the bar
    virtual void AnimationGetDiamond(const Ref<Node>& fromT, int gemNum, bool toC) = 0;
    virtual void AnimationGetGold(const Ref<Node>& fromT, bool toC) = 0;
    virtual void AnimationGetToken(const Ref<Node>& fromT, bool toC) = 0;
    /// The node that flying icons are put under.
    virtual Ref<Node> FlightLayer() const = 0;
    /// Shows or hides the menu's camera that shows a chest in its dialog, where the menu has one.
    virtual void ShowChestCamera(bool shown) = 0;
    /// The player's picture as the menu shows it, or null.
    virtual Shared<Sprite> PlayerPicture() const = 0;

    // The menu's screens
    virtual void OpenPlayerInfo(std::int64_t playerId) = 0;
    virtual void ShowLeftMenu() = 0;
    virtual void ShowRename() = 0;
    virtual void ShowUnlockItem() = 0;
    virtual void ChangeToShop(int index) = 0;
    virtual void ShowSetting() = 0;
    virtual void ShowMail() = 0;
    virtual void ShowShare() = 0;
    virtual void ShowChat() = 0;
    virtual void ShowSubscribe() = 0;
    virtual void ChangeToAchievement() = 0;
    virtual void ChangeToFriends() = 0;
};
