/*
 * Writes the place, its change and the scores into the rows of three player rankings. Each Init
 * hands its entry to ShowEntry, which fills the shared player row and the rank, and then sets the
 * values peculiar to its list.
 */
#include "ui/menu/ranks/RankRowUI.h"

#include "engine/core/files/Theme.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/RankList.h"

REGISTER(RankRowUI);
REGISTER(TopRankItemUI);
REGISTER(PrRankItemUI);
REGISTER(PersonalRankItemUI);

namespace {

constexpr std::array<std::string_view, 3> PodiumColors{"gold", "horizon", "brass"};

} // namespace

void RankRowUI::ShowOwnPlace(int rank) const {
    RankText->SetText(RankList::PlaceText(rank));
}

void RankRowUI::ShowPlace(Text& text, int rank) {
    // Places count from 1, so place 1 takes colour index 0; place 0 and places from 4 on are
    // white.
    const bool onPodium = rank >= 1 && rank <= std::ssize(PodiumColors);
    // Rows show every place as it is; only the own entry pinned under a list shows "1000+".
    text.SetText(std::to_string(rank));
    text.SetColor(onPodium ? Theme::GetColor(PodiumColors.at(rank - 1)) : Color::White);
}

void RankRowUI::ShowRank(int rank, int change) const {
    ShowPlace(*RankText, rank);
    RankList::ShowChange(*ChangeArrow, *ChangeText, change);
}

void TopRankItemUI::Init(const Msg::Player4Rank& player, int index, bool weekly) {
    // The league follows the overall score even in the weekly list, where only the number and icon
    // switch to the week.
    ShowEntry(player, index, player.score());
    ScoreText->SetText(std::to_string(weekly ? player.weekscore() : player.score()));
    ScoreIcon->SetSprite(weekly ? ScoreIconSpr2 : ScoreIconSpr1);
}

void PrRankItemUI::Init(const Msg::Player4PrRank& player, int index) {
    ShowEntry(player, index, player.score());
    PrText->SetText(std::to_string(player.pr()));
}

void PersonalRankItemUI::Init(const Msg::Player4Rank& player, int index) {
    // Without a score argument the default of -1 applies, so no league is shown.
    ShowEntry(player, index);
    WinTime->SetText(std::to_string(player.wintimes()));
    ScoreText->SetText(std::to_string(player.score()));
}
