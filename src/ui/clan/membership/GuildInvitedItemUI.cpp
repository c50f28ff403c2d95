/*
 * Shows one entry of GameData::InviteList and lets the player accept or refuse it. Binding keeps
 * the entry and whether its clan is full, and the press handlers work from these. Both answers run
 * as static tasks on MenuMgr with their own copy of what they need, so a row rebound in the
 * meantime does not change which invitation is answered. Accepting ends in the chat's events for a
 * new clan, refusing in a shorter list that is shown anew.
 */
#include "ui/clan/membership/GuildInvitedItemUI.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "rules/ClanCap.h"
#include "ui/clan/membership/ClanMembership.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ClanInfoView.h"

REGISTER(GuildInvitedItemUI);

void GuildInvitedItemUI::ScrollCellIndex(int index) {
    if (index >= std::ssize(GameData::InviteList)) {
        return;
    }
    Info = GameData::InviteList.at(index);
    Name->SetLiteral(Info->clanname());
    MemberNum->SetText(fmt::format("{}/{}", Info->membernum(), ClanCap::MaxMember(CfgMgr::All())));
    // Lets Join turn the player away without a request. The count may be out of date by then, so
    // IJoin handles the server's Err_MaxMember as well.
    IsFull = ClanCap::IsFull(CfgMgr::All(), Info->membernum());
    ShipResources::SetGuildIcon(Icon, Info->clanicon(), Info->clanlv());
    Bg->SetSprite(index % 2 == 0 ? BgSpr : BgSpr2);
}

void GuildInvitedItemUI::Join() {
    if (IsFull) {
        Audio::Play(SoundMgr::ErrorSound);
        MenuMgr::Ins->ShowPromptDialog("[[members_full_prompt]]", 1);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    // The task holds its own share of the entry, as Info changes with the next binding.
    MenuMgr::Ins->Start(IJoin(Info));
}

Task<> GuildInvitedItemUI::IJoin(Shared<Msg::InviteInfo> info) {
    Msg::DealClanInviteA::Rlt result = Msg::DealClanInviteA::Other;
    {
        const LoadingGuard loading;
        result = co_await MainClient::Ins->DealClanInvite(info->clantag(), true);
    }
    if (result == Msg::DealClanInviteA::AcceptSuccess) {
        co_await ClanMembership::IJoined(info->clantag(), info->clanname(), info->clanicon());
        // Raised only after IJoined has finished, so that the chat looks for the clan once the
        // joining is done.
        Presence::Chat.CheckHasClan.Raise();
        Presence::Chat.ChangeSelectBtn.Raise(Presence::ChatRecord::ClanTab);
    } else if (result == Msg::DealClanInviteA::Err_Pending) {
        MenuMgr::Ins->ShowPromptDialog("[[wait_apply_prompt]]", 1);
    } else if (result == Msg::DealClanInviteA::Err_MaxMember) {
        MenuMgr::Ins->ShowPromptDialog("[[members_full_prompt]]", 1);
    }
}

void GuildInvitedItemUI::Refuse() {
    Audio::Play(SoundMgr::ButtonOff);
    // The invitation is taken by its clan's tag at the press: by the answer, its place in the list may hold another.
    MenuMgr::Ins->Start(IRefuse(Info->clantag()));
}

Task<> GuildInvitedItemUI::IRefuse(std::string tag) {
    {
        const LoadingGuard loading;
        co_await MainClient::Ins->DealClanInvite(tag, false);
    }
    // Takes out each entry with this tag before the reload, so that the chat lists what is left.
    std::erase_if(GameData::InviteList, [&](const auto& entry) { return entry->clantag() == tag; });
    Presence::Chat.ReloadList4.Raise();
}

void GuildInvitedItemUI::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    OpenClanInfo(Info->clantag());
}
