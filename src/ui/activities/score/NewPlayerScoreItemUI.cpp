/*
 * Draws one tier of `new_player_score` and claims its reward. Init fills the cell from the table
 * row and the player's best score, ShowIcon copies the fitting reward template, and CheckState
 * sets what depends on the claims made so far. A click leads through IsClaimable to IReceive,
 * which asks the server, grants the row and has the panel refresh its cells. The count of claimed
 * tiers in GameData::NewPlayerScoreReceiveIndex is the shared state that decides which cell can be
 * claimed.
 */
#include "ui/activities/score/NewPlayerScoreItemUI.h"

#include "data/GameData.h"
#include "data/ServerValues.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/activities/ChestTableGrant.h"
#include "ui/activities/score/NewPlayerScoreMgr.h"
#include "ui/activities/score/ScoreBars.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(NewPlayerScoreItemUI);

namespace {

/// The chest numbering of the table.
enum Kind { Gems = 1, Gold, CrewTokens, ShipPartsChest };

constexpr float ClaimedAlpha = 0.5F;
constexpr float Pulse = 1.1F;
constexpr float PulseBeat = 0.4F;

// Gives 0 for an id without a row, as before the first tier and after the last, which
// ScoreBars::Of takes as no neighbour.
int NeedOf(int id) {
    const auto row = CfgMgr::GetRecordById<Config::new_player_score>(id);
    return row ? row->need_score() : 0;
}

int Best() {
    return GameData::MyPlayerInfo->bestScore;
}

} // namespace

void NewPlayerScoreItemUI::Init(int index) {
    Index = index;
    // Indexes count from 0 and ids from 1, so the cell at index 2 shows id 3, with NeedOf(2) as
    // the threshold before and NeedOf(4) as the one after.
    const auto row = CfgMgr::GetRecordById<Config::new_player_score>(index + 1);
    if (!row) {
        return;
    }
    Num->SetText("×" + std::to_string(row->num()));
    NeedScore->SetText(std::to_string(row->need_score()));
    // Cells are recycled, so the icon of the tier shown before has to go, or the new one would lie
    // on top of it.
    if (ItemPos->ChildCount() > 0) {
        ItemPos->Children().front()->Destroy();
    }
    const int next = NeedOf(index + 2);
    ProgressBg2->SetActive(next > 0);
    ScoreBg->SetSprite(Best() < row->need_score() ? ScoreBgSpr2 : ScoreBgSpr1);
    const ScoreBars bars = ScoreBars::Of(Best(), NeedOf(index), row->need_score(), next);
    Progress1->SetFill(bars.First);
    Progress2->SetFill(bars.Second);
    ShowIcon(*row);
    CheckState();
}

void NewPlayerScoreItemUI::ShowIcon(const Config::new_player_score::Record& row) {
    const int kind = row.type_id();
    const Ref<Node> original = kind == CrewTokens ? CrewTokenItem
                               : kind == Gold     ? GoldItem
                               : kind == Gems     ? GemItem
                                                  : CardItem;
    const Ref<Node> icon = original->Instantiate(ItemPos);
    icon->SetActive(true);
    icon->SetLocalPosition(Vec3(0));
    if (original != CardItem) {
        return;
    }
    const auto& cards = kind == ShipPartsChest ? ShipCardSprs : CaptainCardSprs;
    // Reward ids count from 1. Without a sprite for the id, the copy keeps the template's
    // pictures.
    if (!HasEntry(cards, row.reward_id())) {
        return;
    }
    for (const char* name : {"Icon1", "Icon2", "Icon3"}) {
        if (const Ref<Image> card = icon->Find<Image>(name)) {
            card->SetSprite(cards[row.reward_id() - 1]);
        }
    }
}

// Tiers are claimed strictly in order: with three claimed, only index 3 can be next, and only once
// the best score reaches its threshold.
bool NewPlayerScoreItemUI::IsClaimable() const {
    return Index == GameData::NewPlayerScoreReceiveIndex && Best() >= NeedOf(Index + 1);
}

void NewPlayerScoreItemUI::CheckState() {
    const int claimedCount = GameData::NewPlayerScoreReceiveIndex;
    const bool claimable = IsClaimable();
    Bg->SetSprite(claimable ? BgSpr2 : BgSpr1);
    CG->Alpha = Index < claimedCount ? ClaimedAlpha : 1.0F;
    CompletedIcon->SetActive(Index < claimedCount);
    // A recycled or refreshed cell may be in mid-pulse, so the tween is stopped and the scale
    // reset before a new pulse starts.
    Tween::KillOf(Bg->GetNode());
    Bg->GetNode()->SetLocalScale(1);
    if (claimable) {
        Tween::Sequence(Bg->GetNode())
            .Then(Tween::Scale(Bg->GetNode(), Pulse, PulseBeat))
            .Then(Tween::Scale(Bg->GetNode(), 1, PulseBeat))
            .SetLoops(Tween::Endless);
    }
}

void NewPlayerScoreItemUI::OnClick() {
    if (!IsClaimable()) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReceive(), "IReceive");
}

Task<> NewPlayerScoreItemUI::IReceive() {
    const LoadingGuard loading;
    // Kept in a local, since the cell may be given another Index while the answer is awaited.
    const int id = Index + 1;
    const Msg::ReceiveNewPlayerScoreRewardA answer = co_await MainClient::Ins->ReceiveNewPlayerScoreReward(id);
    if (answer.rlt() != Msg::ReceiveNewPlayerScoreRewardA::Success) {
        MenuMgr::Ins->ShowTips(ResultName(answer.rlt()));
        co_return;
    }
    const auto row = CfgMgr::GetRecordById<Config::new_player_score>(id);
    co_await GrantChestTableRow({.Kind = row->type_id(), .RewardId = row->reward_id(), .Num = row->num()},
                                answer.pices(), ItemPos);
    if (NewPlayerScoreMgr::Ins) {
        NewPlayerScoreMgr::Ins->Refresh();
    }
}
