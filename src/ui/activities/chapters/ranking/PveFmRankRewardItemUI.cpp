/*
 * Fills one row of the reward table, taking the row's index as the position of the band.
 */
#include "ui/activities/chapters/ranking/PveFmRankRewardItemUI.h"

#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/activities/chapters/Chapters.h"

REGISTER(PveFmRankRewardItemUI);

void PveFmRankRewardItemUI::ScrollCellIndex(int idx) {
    RankText->SetText(Chapters::BandText(idx));
    GemText->SetText(std::to_string(Chapters::BandGems(idx)));
}
