/*
 * Fills one row of the list of join requests and answers the request it shows. ScrollCellIndex
 * binds the row to an entry of GameData::ApplyJoinPlayers and keeps only the player's id, which
 * both buttons then work from. A decision runs as a task of the menu, and once the request is
 * settled Forget removes the player from the shared list and redraws what depends on it.
 */
#include "ui/clan/membership/ApplyJoinGuildItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/clan/chat/GuildChatMgr.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/clan/membership/ApplyJoinGuildMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/AvatarMgr.h"

REGISTER(ApplyJoinGuildItemUI);

void ApplyJoinGuildItemUI::ScrollCellIndex(int index) {
    // An index past the end leaves the row as it was, since the list may have shrunk since its
    // cells were laid out.
    if (index >= std::ssize(GameData::ApplyJoinPlayers)) {
        return;
    }
    const Msg::Player4Clan& applicant = *GameData::ApplyJoinPlayers.at(index);
    applicantId = applicant.id();
    Bg->SetSprite(index % 2 == 0 ? BgSpr1 : BgSpr2);
    LvIcon->SetSprite(Sprite::Find(fmt::format("leagues/league{}", GameData::GetArenaLvByScore(applicant.score()))));
    Name->SetLiteral(applicant.name());
    AvatarMgr::AddAvatarMgr(applicant.region(), Avatar);
    Score->SetText(std::to_string(applicant.score()));
}

void ApplyJoinGuildItemUI::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    PlayerInfoSceneMgr::Open(applicantId);
}

void ApplyJoinGuildItemUI::DealClanApply(bool isAgree) {
    Audio::Play(SoundMgr::ButtonOn);
    // The row is recycled as soon as the list shrinks, so the deal belongs to the menu.
    MenuMgr::Ins->Start(IDealClanApply(applicantId, isAgree));
}

// Static, with the id as a value in the coroutine's own frame, so the row may show another player,
// or be gone, when the answer comes.
Task<> ApplyJoinGuildItemUI::IDealClanApply(std::int64_t applicant, bool isAgree) {
    Msg::DealClanApplyA::Rlt result = Msg::DealClanApplyA::Err_Other;
    {
        // The inner scope ends the guard before a prompt is shown or a list is redrawn.
        const LoadingGuard loading;
        result = co_await MainClient::Ins->DealClanApply(applicant, isAgree);
    }
    if (result == Msg::DealClanApplyA::Success) {
        Forget(applicant);
    } else if (result == Msg::DealClanApplyA::Err_InClan) {
        // Nobody can accept this player any more, so the request goes as if it had been dealt
        // with.
        MenuMgr::Ins->ShowPromptDialog("[[join_other_clan]]", 1);
        Forget(applicant);
    } else if (result == Msg::DealClanApplyA::Err_Member_Full) {
        // The request stays in the list, so it can still be accepted once a place is free.
        MenuMgr::Ins->ShowPromptDialog("[[members_full_prompt]]", 1);
    } else {
        MenuMgr::Ins->ShowPromptDialog(ResultName(result), 1);
    }
}

// Entries behind the removed one move up, so with five requests, removing index 2 puts the old
// index 3 there. The views are therefore refilled only after the erase, and each only if it exists
// when the answer arrives.
void ApplyJoinGuildItemUI::Forget(std::int64_t applicant) {
    std::erase_if(GameData::ApplyJoinPlayers, [&](const auto& entry) { return entry->id() == applicant; });
    if (GuildChatMgr::Ins) {
        GuildChatMgr::Ins->ReloadList3();
    }
    if (ApplyJoinGuildMgr::Ins) {
        ApplyJoinGuildMgr::Ins->InitList();
    }
    if (GuildSceneMgr::Ins) {
        GuildSceneMgr::Ins->CheckChatDot(true);
    }
}
