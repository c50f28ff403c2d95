/*
 * Draws one ranked player, either as a list row or as the player's own entry. Both go through
 * Show, which also keeps the player's id for OnClick; a row then adds its background, and the own
 * entry may rewrite its rank.
 */
#include "ui/activities/chapters/ranking/PveFmRankItemUI.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/activities/chapters/Chapters.h"
#include "ui/activities/chapters/ranking/PveFMRankMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/widgets/AvatarMgr.h"

REGISTER(PveFmRankItemUI);

void PveFmRankItemUI::ScrollCellIndex(int index) {
    const Msg::Player4PveRank& player = PveFMRankMgr::Ins->Players.at(index);
    Show(player);
    const auto& backgrounds = GameData::IsMe(player.id()) ? SelfBgSprs : BgSprs;
    // Five backgrounds would give row 7 the one at index 2. Neither list may be empty, as the
    // remainder would divide by zero.
    Bg->SetSprite(backgrounds.at(index % backgrounds.size()));
}

void PveFmRankItemUI::ShowOwnEntry(const Msg::Player4PveRank& player) {
    Show(player);
    // Has to follow Show, which writes the bare number. A rank of 0 keeps that number.
    if (player.rank() > 0) {
        RankText->SetText(Chapters::RankText(player.rank()));
    }
}

void PveFmRankItemUI::Show(const Msg::Player4PveRank& player) {
    playerId = player.id();
    const int rank = player.rank();
    RankText->SetText(std::to_string(rank));
    // With three colours, rank 3 takes the last and rank 4 is white. The lower bound keeps rank 0
    // from reading before the start.
    RankText->SetColor(rank >= 1 && rank <= std::ssize(RankColors) ? RankColors[rank - 1] : Color::White);
    AvatarMgr::AddAvatarMgr(player.region(), Avatar->GetNode());
    Name->SetLiteral(player.name());
    LvIcon->SetSprite(Sprite::Find(fmt::format("leagues/league{}", GameData::GetArenaLvByScore(player.score()))));
    ScoreText->UpdateParams({std::to_string(player.level())});
    TimeText->SetLiteral(player.recordtime());
}

void PveFmRankItemUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    PlayerInfoSceneMgr::Open(playerId);
}
