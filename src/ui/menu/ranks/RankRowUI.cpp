#include "ui/menu/ranks/RankRowUI.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/files/Theme.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/widgets/AvatarMgr.h"
#include "ui/widgets/RankList.h"

REGISTER(RankRowUI);
REGISTER(TopRankItemUI);
REGISTER(PrRankItemUI);
REGISTER(PersonalRankItemUI);

namespace {

constexpr std::int64_t LargestChangeShown = 999;
constexpr float OddRowAlpha = 0.75f;
constexpr std::array<std::string_view, 3> PodiumColors{"gold", "horizon", "brass"};

} // namespace

void RankRowUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    if (OwnEntry) {
        OwnPressed.Raise();
    } else {
        PlayerInfoSceneMgr::Open(playerId);
    }
}

void RankRowUI::ShowOwnPlace(int rank) const {
    RankText->SetText(RankList::PlaceText(rank));
}

void RankRowUI::ShowLeague(Image& icon, int score) {
    icon.SetSprite(Sprite::Find(fmt::format("leagues/league{}", GameData::GetArenaLvByScore(score))));
}

void RankRowUI::ShowPlayer(std::int64_t id, const std::string& name, const std::string& region, int index) {
    playerId = id;
    Name->SetLiteral(name);
    AvatarMgr::AddAvatarMgr(region, Avatar);
    const Ref<Image> background = Get<Image>();
    background->SetSprite(Sprite::Get(GameData::IsMe(id) ? "kit/card_lit" : "kit/card"));
    background->SetAlpha(index % 2 == 1 ? OddRowAlpha : 1);
}

void RankRowUI::ShowClan(const std::string& name, int icon, int lv) const {
    ShipResources::SetGuildIcon(GuildIcon, icon, lv);
    if (icon != 0) {
        GuildName->SetLiteral(name);
    } else {
        GuildName->SetWritten("[[no_guild]]");
    }
}

void RankRowUI::ShowRank(int rank, int change) const {
    const bool onPodium = rank >= 1 && rank <= std::ssize(PodiumColors);
    RankText->SetText(std::to_string(rank));
    RankText->SetColor(onPodium ? Theme::GetColor(PodiumColors.at(rank - 1)) : Color::White);
    ChangeArrow->GetNode()->SetActive(change != 0);
    ChangeText->GetNode()->SetActive(change != 0);
    ChangeArrow->SetSprite(Sprite::Get(change > 0 ? "icons/arrow_up" : "icons/arrow_down"));
    ChangeArrow->SetColor(Theme::GetColor(change > 0 ? "good" : "bad"));
    ChangeText->SetText(std::to_string(std::min(std::abs(std::int64_t{change}), LargestChangeShown)));
}

void TopRankItemUI::Init(const Msg::Player4Rank& player, int index, bool weekly) {
    ShowEntry(player, index);
    ShowLeague(*LvIcon, player.score());
    ScoreText->SetText(std::to_string(weekly ? player.weekscore() : player.score()));
    ScoreIcon->SetSprite(weekly ? ScoreIconSpr2 : ScoreIconSpr1);
}

void PrRankItemUI::Init(const Msg::Player4PrRank& player, int index) {
    ShowEntry(player, index);
    ShowLeague(*LvIcon, player.score());
    PrText->SetText(std::to_string(player.pr()));
}

void PersonalRankItemUI::Init(const Msg::Player4Rank& player, int index) {
    ShowEntry(player, index);
    WinTime->SetText(std::to_string(player.wintimes()));
    ScoreText->SetText(std::to_string(player.score()));
}
