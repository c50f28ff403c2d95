/*
 * Fills one row of the member list from GiveUpGuildMgr::Ins->Members and, when asked to, has the
 * server hand the clan to that member. Binding a row keeps only the member's id, and both press
 * handlers work from that id. A successful hand-over closes the dialog, while any other result
 * opens a prompt and leaves the dialog as it is.
 */
#include "ui/clan/membership/GiveUpGuildItemUI.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/clan/membership/GiveUpGuildMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/AvatarMgr.h"
#include "ui/widgets/ClanJobLabel.h"

REGISTER(GiveUpGuildItemUI);

void GiveUpGuildItemUI::ScrollCellIndex(int index) {
    // A row bound without a dialog, or past the end of the list, keeps what it showed before.
    if (!GiveUpGuildMgr::Ins || index >= std::ssize(GiveUpGuildMgr::Ins->Members)) {
        return;
    }
    const Msg::Player4Clan& member = *GiveUpGuildMgr::Ins->Members.at(index);
    memberId = member.id();
    Bg->SetSprite(index % 2 == 0 ? BgSpr : BgSpr2);
    LvIcon->SetSprite(Sprite::Find(fmt::format("leagues/league{}", GameData::GetArenaLvByScore(member.score()))));
    Name->SetLiteral(member.name());
    AvatarMgr::AddAvatarMgr(member.region(), Avatar);
    Score->SetText(std::to_string(member.score()));
    ShowClanJob(*Job, member.clanjob());
}

void GiveUpGuildItemUI::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    PlayerInfoSceneMgr::Open(memberId);
}

void GiveUpGuildItemUI::HandOver() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IHandOver());
}

Task<> GiveUpGuildItemUI::IHandOver() {
    Msg::HandOverClanA::Rlt result = Msg::HandOverClanA::Other;
    {
        // The guard ends with this block, before the dialog closes or a prompt opens.
        const LoadingGuard loading;
        result = co_await MainClient::Ins->HandOver(memberId);
    }
    if (result == Msg::HandOverClanA::Success) {
        // The dialog may have gone while the answer was awaited.
        if (GiveUpGuildMgr::Ins) {
            GiveUpGuildMgr::Ins->CloseWithoutSound();
        }
    } else if (result == Msg::HandOverClanA::Err_PlayNotExist) {
        MenuMgr::Ins->ShowPromptDialog("[[hand_over_guild_err]]", 1);
    } else {
        MenuMgr::Ins->ShowPromptDialog(ResultName(result), 1);
    }
}
