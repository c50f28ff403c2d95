/*
 * Shows the answer to a ranking request as one of two lists, players or clans, with the own entry
 * beside it. Each Init switches the panel to its kind, copies and sorts the entries, shows the
 * list and only then fills the own entry, which depends on how many entries there are. A touch on
 * the own entry refills the list from a start that RankList works out from the own rank and the
 * list's length.
 */
#include "ui/activities/matches/ActiveMatchRankMgr.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/activities/matches/ActiveMatchListMgr.h"
#include "ui/activities/matches/ActiveMatchRankItemUI.h"
#include "ui/menu/ranks/OwnClanEntry.h"
#include "ui/widgets/RankList.h"

#include <algorithm>

REGISTER(ActiveMatchRankMgr);

void ActiveMatchRankMgr::OnCreate() {
    Ins = this;
    SelfGuildInfoItem->Pressed.Join(this, &ActiveMatchRankMgr::SelfGuildItemOnclick);
}

void ActiveMatchRankMgr::OnDestroy() {
    if (Ins.Get() == this) {
        Ins = nullptr;
    }
}

void ActiveMatchRankMgr::ShowLists(bool clans, const std::string& name) {
    // The request may have moved the match's own rank and points.
    if (ActiveMatchListMgr::Ins && ActiveMatchListMgr::Ins->GetNode()->ActiveInScene()) {
        // Reloading also sorts the shared match list again, so its places may change here.
        ActiveMatchListMgr::Ins->ReloadList();
    }
    Title->SetText(name);
    ListView->GetNode()->SetActive(!clans);
    SelfInfoItem->SetActive(!clans);
    ListView4Clan->GetNode()->SetActive(clans);
    SelfGuildInfoItem->GetNode()->SetActive(clans);
}

void ActiveMatchRankMgr::Init(const Msg::ActiveMatchRankA& a, const std::string& name) {
    ShowLists(false, name);
    Players.assign(a.players().begin(), a.players().end());
    // The rows take their entries by index, so the order must be settled before the list is shown;
    // entries of equal rank stay as they were sent.
    std::ranges::stable_sort(Players, {}, &Msg::Player4Rank::rank);
    ListView->Show(static_cast<int>(Players.size()));
    InitSelfInfo(a.selfinfo());
}

void ActiveMatchRankMgr::Init(const Msg::ActiveMatchRankClansA& a, const std::string& name) {
    ShowLists(true, name);
    ClanDatas.assign(a.clans().begin(), a.clans().end());
    std::ranges::stable_sort(ClanDatas, {}, &Msg::ClanData4Rank::rank);
    ListView4Clan->Show(static_cast<int>(ClanDatas.size()));
    InitSelfGuildInfo(a.selfinfo());
}

void ActiveMatchRankMgr::InitSelfInfo(const Msg::Player4Rank& player) {
    SelfRank = player.rank();
    SelfRow->Show(player, 0);
    SelfRow->ShowOwnPlace(player.rank());
    if (const Ref<Control> button = SelfInfoItem->Find("SelfButton")->Get<Control>()) {
        // The jump is open only to a rank within the entries received: with 50 players, rank 50
        // can be pressed, while 51 or 0 cannot.
        button->SetInteractable(SelfRank >= 1 && SelfRank <= std::ssize(Players));
    }
}

void ActiveMatchRankMgr::InitSelfGuildInfo(const Msg::ClanData4Rank& clan) {
    SelfGuildRank = clan.rank();
    SelfGuildInfoItem->Show(clan, static_cast<int>(ClanDatas.size()));
}

void ActiveMatchRankMgr::SelfItemOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    ListView->RefillCells(RankList::JumpStart(SelfRank, ListView->Count()));
}

void ActiveMatchRankMgr::SelfGuildItemOnclick() {
    ListView4Clan->RefillCells(RankList::JumpStart(SelfGuildRank, ListView4Clan->Count()));
}
