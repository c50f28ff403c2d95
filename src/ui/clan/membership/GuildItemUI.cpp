/*
 * Shows one clan of GameData::Clans and lets the player join it or apply to it. Binding keeps the
 * clan's record and picks the background, the rule text and the button from the clan's condition
 * and the player's own clan tag. QuickJoin sends the same request for joining and for applying;
 * the server's answer decides whether the player is in or has to wait.
 */
#include "ui/clan/membership/GuildItemUI.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "rules/ClanCap.h"
#include "ui/clan/membership/ClanMembership.h"
#include "ui/clan/page/MemberListHost.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ClanInfoView.h"

REGISTER(GuildItemUI);

void GuildItemUI::ScrollCellIndex(int index) {
    if (index >= std::ssize(GameData::Clans)) {
        return;
    }
    Clan = GameData::Clans.at(index);
    Name->SetLiteral(Clan->name());
    ScoreText->SetText(ClanMembers::RequiredScoreText(Clan->requirescoreidx()));
    MemberNum->SetText(fmt::format("{}/{}", Clan->membernum(), ClanCap::MaxMember(CfgMgr::All())));
    IsFull = ClanCap::IsFull(CfgMgr::All(), Clan->membernum());
    ShipResources::SetGuildIcon(Icon, Clan->icon(), Clan->lv());
    const bool own = Clan->tag() == GameData::MyPlayerInfo->clanTag;
    const bool even = index % 2 == 0;
    // Both pairs alternate by row: in row 3 the own clan gets SelfBg2 and another clan BgSpr2.
    Bg->SetSprite(own ? (even ? SelfBg : SelfBg2) : (even ? BgSpr : BgSpr2));
    const int condition = Clan->condition();
    // Clamped to the keys 1 to 3, so a condition of 0 shows the first text. The button below uses
    // the value as it came, and a 0 there gives no button.
    TypeText->UpdateValue(fmt::format("[[join_guild_condition{}]]", std::clamp(condition, 1, 3)));
    // Condition 3 can neither be joined nor applied to from here, and a player who is already in a
    // clan gets no button at all.
    const bool joinable = (condition == 1 || condition == 2) && ClanMembers::RequiredScore(Clan->requirescoreidx());
    Btn->GetNode()->SetActive(joinable && GameData::MyPlayerInfo->clanTag.empty());
    // Only 1 and 2 matter here, since the button is hidden for other conditions: 1 joins, 2
    // applies.
    Btn->SetSprite(condition == 1 ? BtnSpr1 : BtnSpr2);
    BtnText->UpdateValue(condition == 1 ? "[[join]]" : "[[apply]]");
}

void GuildItemUI::QuickJoin() {
    if (IsFull) {
        Audio::Play(SoundMgr::ErrorSound);
        MenuMgr::Ins->ShowPromptDialog("[[members_full_prompt]]", 1);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    // Joining hides the search, and with it this row.
    MenuMgr::Ins->Start(IJoin(Clan));
}

Task<> GuildItemUI::IJoin(Shared<Msg::ShortClanData> clan) {
    Msg::ApplyJoinClanA::Rlt result = Msg::ApplyJoinClanA::Err_Other;
    {
        const LoadingGuard loading;
        result = co_await MainClient::Ins->ApplyJoinClan(clan->tag());
    }
    if (result == Msg::ApplyJoinClanA::Success) {
        co_await ClanMembership::IJoined(clan->tag(), clan->name(), clan->icon());
    } else if (result == Msg::ApplyJoinClanA::Pending) {
        MenuMgr::Ins->ShowPromptDialog("[[wait_apply_prompt]]", 1);
    } else if (result == Msg::ApplyJoinClanA::Err_Member_Full) {
        MenuMgr::Ins->ShowPromptDialog("[[members_full_prompt]]", 1);
    }
}

void GuildItemUI::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    OpenClanInfo(Clan->tag());
}
