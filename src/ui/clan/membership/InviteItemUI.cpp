/*
 * Shows one player of GameData::InvitePlayers and invites him into the clan. Rows are reused, so
 * the mark that someone was invited lives in InviteMgr's Invited, at the same index as the player.
 * Binding reads that mark to show or hide the button, and IInvite sets it after the answer.
 */
#include "ui/clan/membership/InviteItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/clan/membership/InviteMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/AvatarMgr.h"

REGISTER(InviteItemUI);

void InviteItemUI::ScrollCellIndex(int index) {
    if (!InviteMgr::Ins || index >= std::ssize(GameData::InvitePlayers)) {
        return;
    }
    Index = index;
    const Msg::Player4Clan& candidate = *GameData::InvitePlayers.at(index);
    candidateId = candidate.id();
    Bg->SetSprite(index % 2 == 0 ? BgSpr1 : BgSpr2);
    const auto& invited = InviteMgr::Ins->Invited;
    // A candidate without a flag counts as not invited: with 10 flags and 12 players, rows 10 and
    // 11 show the button.
    Btn->SetActive(index >= std::ssize(invited) || !invited.at(index));
    LvIcon->SetSprite(Sprite::Find(fmt::format("leagues/league{}", GameData::GetArenaLvByScore(candidate.score()))));
    Name->SetLiteral(candidate.name());
    AvatarMgr::AddAvatarMgr(candidate.region(), Avatar);
    Score->SetText(std::to_string(candidate.score()));
}

void InviteItemUI::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    PlayerInfoSceneMgr::Open(candidateId);
}

void InviteItemUI::Inivte() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IInvite());
}

Task<> InviteItemUI::IInvite() {
    // Taken before the wait, because a new binding overwrites Index.
    const int index = Index;
    Msg::ClanInviteA::Rlt result = Msg::ClanInviteA::Other;
    {
        const LoadingGuard loading;
        result = co_await MainClient::Ins->ClanInvite(candidateId);
    }
    // By now the dialog may have gone, or hold a shorter list.
    if (InviteMgr::Ins && index < std::ssize(InviteMgr::Ins->Invited)) {
        InviteMgr::Ins->Invited.at(index) = true;
    }
    Btn->SetActive(false);
    if (result == Msg::ClanInviteA::Success) {
        MenuMgr::Ins->ShowTips("[[invite_join_team_tips]]");
    }
}
