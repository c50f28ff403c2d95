/*
 * Reads the league chest's row, whose id comes from the game settings, and turns its per-arena
 * columns into texts, cards and a quality.
 */
#include "ui/social/league/LeagueChestPreview.h"

#include "config/CfgMgr.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

REGISTER(LeagueChestPreview);

namespace {

Row<Config::chest> LeagueChest() {
    return CfgMgr::GetRecordById<Config::chest>(CfgMgr::Settings<Config::game_config>()->league_box_id());
}

/// The per-arena columns are indexed by the level itself.
template <class Column>
auto At(const Column& column, int arenaLevel) -> std::decay_t<decltype(column.Get(0))> {
    // A level outside the column gives 0: with 5 entries, levels 0 to 4 are read, while -1 and 5
    // yield 0.
    return arenaLevel >= 0 && arenaLevel < column.size() ? column.Get(arenaLevel) : 0;
}

// Cuts off the fraction: 2.7 becomes "2" and 0.9 becomes "0".
std::string Whole(float amount) {
    return std::to_string(static_cast<std::int64_t>(amount));
}

} // namespace

void LeagueChestPreview::Show(int arenaLevel, bool epicWhenDropping) const {
    const auto chest = LeagueChest();
    if (!chest) {
        return;
    }
    GoldValue->SetText(Whole(At(chest->gold(), arenaLevel)));
    CardNum->SetText(std::to_string(At(chest->pices_count(), arenaLevel)));
    LeastCard1Num->SetText(Whole(At(chest->rare_pices(), arenaLevel)));
    const float epic = At(chest->epic_pices(), arenaLevel);
    // For an epic amount of 0.5, the chest dialog leaves the text alone, while the league panel
    // writes "0".
    if (!epicWhenDropping || epic >= 1) {
        LeastCard2Num->SetText(Whole(epic));
    }
    if (epicWhenDropping && epic >= 1) {
        Card2->SetActive(true);
    }
    const float legend = At(chest->legend_pices(), arenaLevel);
    if (legend >= 1) {
        LeastCard3Num->SetText(Whole(legend));
        Card3->SetActive(true);
    }
}

int LeagueChestPreview::QualityAt(int arenaLevel) {
    const auto chest = LeagueChest();
    // A level beyond the column comes back from At as 0 and is raised to 1.
    return chest ? std::max(At(chest->quality(), arenaLevel), 1) : 1;
}
