/*
 * Searches for clans by text, member count and least score, and lists what arrives in
 * GameData::Clans. A search runs as a named task, and a new one stops the one before. The filter
 * handlers only change the bounds and redraw their labels and buttons, so new bounds count from
 * the next search on. Quick join uses none of the filters and, once it succeeds, has GuildSceneMgr
 * set up its state again.
 */
#include "ui/clan/membership/SearchMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/TextInput.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/FoldPanel.h"

REGISTER(SearchMgr);

void SearchMgr::OnCreate() {
    MaxMember = CfgMgr::Settings<Config::clan>()->max_member();
    // The range starts at its widest, from 1 to MaxMember.
    mostMembers = MaxMember;
    CheckMemberNumBtnState();
    LeastCup->SetText(std::to_string(leastScore));
    // The least score starts at 0, so there is no step down yet.
    LeastCupBtn1->SetInteractable(false);
}

void SearchMgr::OnEnable() {
    ConditionFold->Reset();
    QuickJoinBtn->SetInteractable(GameData::MyPlayerInfo->clanTag.empty());
    Search(true);
}

void SearchMgr::SarchBtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    Search(false);
}

void SearchMgr::RecommendSarchBtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    Search(true);
}

void SearchMgr::Search(bool recommend) {
    // Must come before the start, which reuses the name. Of several quick presses, only the last
    // search goes on to fill the list.
    StopTask("search");
    Start(ISearch(recommend), "search");
    // Toggle would open a closed panel, so it is called only while the panel shows.
    if (ConditionFold->IsShowing()) {
        ConditionFold->Toggle();
    }
}

Task<> SearchMgr::ISearch(bool recommend) {
    // The list is emptied a frame later, after Search and its caller have returned.
    co_await NextFrame();
    // Old results go before the request, so they are not on show while it runs.
    ListView->Show(0);
    {
        const LoadingGuard loading;
        co_await MainClient::Ins->SearchClan(NameInput->GetText(), leastMembers, mostMembers, leastScore, recommend);
    }
    InitList();
}

void SearchMgr::InitList() {
    ListView->Show(static_cast<int>(GameData::Clans.size()));
}

void SearchMgr::ChangeMemberNumMinOnClick(bool toNext) {
    Audio::Play(SoundMgr::ButtonOn);
    // The lower bound pushes the upper one along when they meet: with a MaxMember of 50, stepping
    // 20 to 20 up gives 21 to 21.
    leastMembers = std::clamp(leastMembers + (toNext ? 1 : -1), 1, MaxMember);
    mostMembers = std::max(leastMembers, mostMembers);
    CheckMemberNumBtnState();
}

void SearchMgr::ChangeMemberNumMaxOnClick(bool toNext) {
    Audio::Play(SoundMgr::ButtonOn);
    // The other way round, the upper bound pulls the lower one down: 20 to 20 becomes 19 to 19.
    mostMembers = std::clamp(mostMembers + (toNext ? 1 : -1), 1, MaxMember);
    leastMembers = std::min(leastMembers, mostMembers);
    CheckMemberNumBtnState();
}

void SearchMgr::CheckMemberNumBtnState() {
    MemberNumMin->SetText(std::to_string(leastMembers));
    MemberNumMax->SetText(std::to_string(mostMembers));
    MemberNumMinBtn1->SetInteractable(leastMembers > 1);
    MemberNumMinBtn2->SetInteractable(leastMembers < MaxMember);
    MemberNumMaxBtn1->SetInteractable(mostMembers > 1);
    MemberNumMaxBtn2->SetInteractable(mostMembers < MaxMember);
}

void SearchMgr::ChangeLeastCupOnClick(bool toNext) {
    Audio::Play(SoundMgr::ButtonOn);
    // Clamped at both ends: 49500 steps up to 50000 and stays there, and 500 steps down to 0.
    leastScore = std::clamp(leastScore + (toNext ? ScoreStep : -ScoreStep), 0, MostScore);
    LeastCup->SetText(std::to_string(leastScore));
    LeastCupBtn1->SetInteractable(leastScore > 0);
    LeastCupBtn2->SetInteractable(leastScore < MostScore);
}

void SearchMgr::ShowCondition() {
    Audio::Play(SoundMgr::ButtonOn);
    ConditionFold->Toggle();
}

void SearchMgr::Join() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IJoin());
    if (ConditionFold->IsShowing()) {
        ConditionFold->Toggle();
    }
}

Task<> SearchMgr::IJoin() {
    Msg::QuickJoinClanA::Rlt result = Msg::QuickJoinClanA::Err_Other;
    {
        const LoadingGuard loading;
        result = co_await MainClient::Ins->QuickJoinClan();
    }
    if (result == Msg::QuickJoinClanA::Success) {
        // The clan scene may have gone during the wait.
        if (GuildSceneMgr::Ins) {
            GuildSceneMgr::Ins->InitState();
        }
    } else if (result == Msg::QuickJoinClanA::Err_No_Joinable_Clan) {
        MenuMgr::Ins->ShowPromptDialog("[[quick_join_guild_err]]", 1);
    } else {
        MenuMgr::Ins->ShowPromptDialog(ResultName(result), 1);
    }
}
