/*
 * Runs the chest dialog: enabling it fills in the look and contents for the player's arena level,
 * and the claim itself goes through LeagueChestClaim. The button's look and the check in
 * ReceiveReward both read leagueState from the shared player data.
 */
#include "ui/social/league/LeagueChestMgr.h"

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/league/LeagueChestClaim.h"
#include "ui/social/league/LeagueChestPreview.h"
#include "ui/social/league/LeagueLook.h"
#include "ui/social/league/LeagueSceneMgr.h"
#include "ui/social/ranks/WeeklyRankMgr.h"

REGISTER(LeagueChestMgr);

void LeagueChestMgr::OnCreate() {
    Ins = this;
}

void LeagueChestMgr::OnDestroy() {
    Ins = nullptr;
}

void LeagueChestMgr::OnEnable() {
    const int level = GameData::MyArenaLv();
    LeagueLook::Show(level, Icon.Get(), LvName.Get(), ScoreText.Get());
    Preview->Show(level, true);
    ShowButton();
}

void LeagueChestMgr::ShowButton() const {
    BtnIamge->Grey = GameData::MyPlayerInfo->leagueState != LeagueSceneMgr::NewLeague;
}

void LeagueChestMgr::ReceiveReward() {
    // Tests the state itself instead of relying on the grey button, so an early press ends in a
    // tip and sends no request.
    if (GameData::MyPlayerInfo->leagueState != LeagueSceneMgr::NewLeague) {
        Audio::Play(SoundMgr::ErrorSound);
        MenuMgr::Ins->ShowTips("[[league_chest_receive_tips]]");
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    Start(IOpenBox());
}

Task<> LeagueChestMgr::IOpenBox() {
    co_await LeagueChestClaim::Claim(true);
    // Runs after a refusal too, as it goes by leagueState and not by the claim's result.
    ShowButton();
    if (WeeklyRankMgr::Ins) {
        WeeklyRankMgr::Ins->CheckChestDot();
    }
}

void LeagueChestMgr::ShowRules() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("LeagueRulesPanel");
}

void LeagueChestMgr::Close() {
    CloseAnim("");
}
