/*
 * Fills a row of the clan ranking from the list of the tab open in RankSceneMgr, and opens the
 * clan's information on a tap. Init keeps a copy of the entry in Clan, so Onclick does not depend
 * on the list still being there.
 */
#include "ui/social/ranks/GuildRankItemUI.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/files/Theme.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/social/ranks/RankSceneMgr.h"
#include "ui/widgets/ClanInfoView.h"
#include "ui/widgets/RankList.h"
#include "ui/widgets/RowParity.h"

#include <array>

REGISTER(GuildRankItemUI);

namespace {

constexpr std::array<std::string_view, 3> PodiumColors{"gold", "horizon", "brass"};

} // namespace

void GuildRankItemUI::Init(int index) {
    const Ref<RankSceneMgr> scene = RankSceneMgr::Ins;
    // Tabs numbered above Season are not served by this row, so it stays as it is.
    if (!scene || scene->CurIndex > RankSceneMgr::Season) {
        return;
    }
    Clan = scene->ClanDatas[scene->CurIndex].at(index);
    ShipResources::SetGuildIcon(GuildIcon, Clan.icon(), Clan.lv());
    GuildName->SetLiteral(Clan.name());
    ScoreText->SetText(std::to_string(Clan.weekscore()));
    MemberNum->SetText(fmt::format("{}/{}", Clan.membernum(), CfgMgr::Settings<Config::clan>()->max_member()));
    RankList::ShowChange(*ChangeArrow, *ChangeText, Clan.rankchange());
    ShowRowParity(Bg, index);
    // The test for an empty tag keeps a clan entry without one from matching a player whose
    // clanTag is empty too.
    OwnMark->SetActive(!Clan.tag().empty() && Clan.tag() == GameData::MyPlayerInfo->clanTag);
    const int rank = Clan.rank();
    // Ranks count from 1 and the colours from 0: rank 1 takes "gold", rank 3 "brass", while 0 or 4
    // falls back to white.
    const bool onPodium = rank >= 1 && rank <= std::ssize(PodiumColors);
    RankText->SetText(std::to_string(rank));
    RankText->SetColor(onPodium ? Theme::GetColor(PodiumColors.at(rank - 1)) : Color::White);
}

void GuildRankItemUI::Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    OpenClanInfo(Clan.tag());
}
