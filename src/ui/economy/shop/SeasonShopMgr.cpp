/*
 * Lists the season shop's items and runs the countdown to the season's end. The countdown loop
 * starts whenever the panel is enabled; once no time remains, it asks the server for the season
 * change, resets the counts and rebuilds the list.
 */
#include "ui/economy/shop/SeasonShopMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/economy/shop/SeasonShopItemUI.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(SeasonShopMgr);

namespace {

/// A server that keeps naming a past season's end is asked again only after this pause.
constexpr float RefreshPause = 3;

} // namespace

void SeasonShopMgr::OnCreate() {
    Ins = this;
    RefreshToken();
    RemainingTime->SetText(
        GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->seasonEndTime)));
    Init();
}

void SeasonShopMgr::OnEnable() {
    // Stopped first, so that enabling the panel again never leaves two countdown loops running.
    RemainingC.Stop();
    RemainingC = Start(IRemainig());
}

void SeasonShopMgr::Init() {
    Content->DestroyChildren();
    const int rows = CfgMgr::GetTable<Config::season_shop>()->records_size();
    for (int id = 1; id <= rows; ++id) {
        Item->Instantiate<SeasonShopItemUI>(Content)->Init(id);
    }
}

void SeasonShopMgr::RefreshToken() {
    TokenValue->SetText(std::to_string(GameData::MyPlayerInfo->seasonToken));
}

void SeasonShopMgr::Refresh() {
    GameData::SeasonShopState.clear();
    for (const auto& item : CfgMgr::GetTable<Config::season_shop>()->records()) {
        // Pushed in row order, because an item finds its count at id - 1, and before Init, whose
        // new items read these counts.
        GameData::SeasonShopState.push_back(item.max_num());
    }
    Init();
}

Task<> SeasonShopMgr::IRemainig() {
    while (true) {
        const int remaining = GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->seasonEndTime);
        if (remaining == 0) {
            {
                // The inner block ends the guard as soon as the answer is in, so it does not span
                // the dialog and the pause below.
                const LoadingGuard loading;
                co_await MainClient::Ins->GetSeasonChangeInfo();
            }
            if (GameData::SeasonChangeInfo) {
                MenuMgr::Ins->ShowNewSeasonDialog();
            }
            Refresh();
            co_await Seconds(RefreshPause);
            continue;
        }
        RemainingTime->SetText(GameData::GetRemainingTime(remaining));
        co_await NextFrame();
    }
}
