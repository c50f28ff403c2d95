/*
 * Fills the rows of an event match's ranking, for players and for clans. Each row copies its entry
 * out of ActiveMatchRankMgr by index, so the ranking must have filled its vectors before it shows
 * its lists. The player's row is also filled directly through Show, which the ranking uses for the
 * own entry.
 */
#include "ui/activities/matches/ActiveMatchRankItemUI.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/activities/matches/ActiveMatchRankMgr.h"
#include "ui/widgets/ClanInfoView.h"
#include "ui/widgets/PlayerRow.h"
#include "ui/widgets/RankList.h"

#include <fmt/format.h>

REGISTER(ActiveMatchRankItemUI);
REGISTER(ActiveMatchGuildRankItemUI);

void ActiveMatchRankItemUI::Init(int index) {
    if (ActiveMatchRankMgr::Ins) {
        Show(ActiveMatchRankMgr::Ins->Players.at(index), index);
    }
}

void ActiveMatchRankItemUI::Show(const Msg::Player4Rank& player, int index) {
    Player = player;
    ShowEntry(player, index, player.score());
    // The points of the event come from weekscore; score goes to the shared part of the row.
    ScoreText->SetText(std::to_string(player.weekscore()));
}

void ActiveMatchGuildRankItemUI::Init(int index) {
    if (!ActiveMatchRankMgr::Ins) {
        return;
    }
    Clan = ActiveMatchRankMgr::Ins->ClanDatas.at(index);
    ShipResources::SetGuildIcon(GuildIcon, Clan.icon(), Clan.lv());
    GuildName->SetLiteral(Clan.name());
    ScoreText->SetText(std::to_string(Clan.weekscore()));
    MemberNum->SetText(fmt::format("{}/{}", Clan.membernum(), CfgMgr::Settings<Config::clan>()->max_member()));
    RankList::ShowChange(*ChangeArrow, *ChangeText, Clan.rankchange());
    // A player without a clan has an empty tag, which must not match an entry whose tag is empty
    // too.
    const bool isOwn = !Clan.tag().empty() && Clan.tag() == GameData::MyPlayerInfo->clanTag;
    PlayerRow::ShowBackground(*Bg, isOwn, index);
    RankRowUI::ShowPlace(*RankText, Clan.rank());
}

void ActiveMatchGuildRankItemUI::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    OpenClanInfo(Clan.tag());
}
