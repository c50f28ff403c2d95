#include "app/App.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "platform/device/ShareMediator.h"
#include "platform/local/LocalNotifications.h"

namespace {

enum Reminder { Prompt = 1, WeeklyRank, Shop, DailyTasks, OnlineGift, BattleChest, FreeRecruit };

/// The values of `notify_open_state` that send anything.
enum { BelowAndroid8 = 1, Everywhere };

constexpr int PromptDelaySeconds = 10000;

/// The values of `giftProcess` during which a gift is on its way.
constexpr int FirstAwaitedGift = 2;
constexpr int LastAwaitedGift = 3;

int SecondsUntil(bool isUnlocked, DateTime time) {
    return isUnlocked ? GameData::GetNowTimeSpanSec(time) : 0;
}

int SecondsUntilChest() {
    for (const auto& [slot, chest] : GameData::BattleChests) {
        if (chest->State == MyChest::Unlocking && chest->OpenTime > DateTime::Now()) {
            return GameData::GetNowTimeSpanSec(chest->OpenTime);
        }
    }
    return 0;
}

int SecondsUntilRecruit(const MyPlayer& player) {
    const int forGems = GameData::GetNowTimeSpanSec(player.crewFreeTime4Gem);
    const int forGold = GameData::GetNowTimeSpanSec(player.crewFreeTime4Gold);
    return forGold > 0 ? std::min(forGold, forGems) : forGems;
}

/// 0 if there is nothing to remind of.
int DelayOf(int reminder, const MyPlayer& player) {
    const auto unlocks = CfgMgr::Settings<Config::unlock_sys>();
    const int arena = GameData::GetArenaLvByScore(player.bestScore);
    switch (reminder) {
    case WeeklyRank:
        return SecondsUntil(arena >= unlocks->rank(), GameData::WeeklyRankRefreshTime);
    case Shop:
        return SecondsUntil(arena >= unlocks->shop(), GameData::ShopRefreshTime);
    case DailyTasks:
        return SecondsUntil(arena >= unlocks->quest(), GameData::TaskRefreshTime);
    case OnlineGift: {
        const bool isAwaited = player.giftProcess >= FirstAwaitedGift && player.giftProcess <= LastAwaitedGift;
        const Duration wait = Duration::FromSeconds(CfgMgr::Settings<Config::game_config>()->gift_dur());
        return SecondsUntil(arena >= unlocks->gift() && isAwaited, player.lastDaily + wait);
    }
    case BattleChest:
        return SecondsUntilChest();
    case FreeRecruit:
        return player.lv >= unlocks->crew() ? SecondsUntilRecruit(player) : 0;
    default:
        return 0;
    }
}

} // namespace

bool App::AreNotificationsAllowed() {
    const int state = CfgMgr::Settings<Config::game_config>()->notify_open_state();
    return state == Everywhere || (state == BelowAndroid8 && !ShareMediator::IsAndroid8());
}

void App::NewNotify(int id, std::int64_t delayTime) {
    if (delayTime > 0) {
        LocalNotifications::Schedule(id, delayTime * 1000, LanguagesTool::ConvertKey("skarnell"),
                                     LanguagesTool::ConvertKey(fmt::format("notify_content{}", id)));
    }
}

void App::PromptNotify() {
    if (GameData::LoadNotifyState() != 0) {
        return;
    }
    GameData::saveNotifyState();
    if (AreNotificationsAllowed()) {
        // On a phone, scheduling the first notification is what makes the system ask for the player's leave.
        NewNotify(Prompt, PromptDelaySeconds);
        LocalNotifications::Clear();
    }
}

void App::CheckNotify() {
    if (!GameData::MyPlayerInfo) {
        return;
    }
    const auto settings = CfgMgr::Settings<Config::game_config>();
    for (const int reminder : settings->notify_ids()) {
        NewNotify(reminder, DelayOf(reminder, *GameData::MyPlayerInfo));
    }
}
