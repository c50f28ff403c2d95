/*
 * Draws one row of the reward list as claimed, claimable or still closed, and claims it. The
 * chapter comes from the open PveRewardListMgr, which must know it before its rows are drawn.
 */
#include "ui/activities/chapters/PveRewardItemUI.h"

#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/activities/chapters/PveRewardListMgr.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(PveRewardItemUI);

void PveRewardItemUI::ScrollCellIndex(int idx) {
    const int chapter = PveRewardListMgr::Ins->Chapter();
    // `value` throws on an index without a reward, so the list must not have more rows than the
    // chapter has rewards.
    reward = Chapters::RewardAt(chapter, idx).value();
    Num->SetText(std::to_string(reward.Gems));
    Text->UpdateParams({std::to_string(reward.Level)});

    const int claimed = Chapters::ClaimedCount(chapter);
    const bool isDone = idx < claimed;
    const bool isReached = Chapters::ReachedLevel(chapter) >= reward.Level;
    // With two claimed, rows 0 and 1 are done and only row 2 can offer its button.
    const bool canClaim = isReached && idx == claimed;
    CompletedIcon->SetActive(isDone);
    Btn->SetActive(canClaim);
    UnreachText->GetNode()->SetActive(!isDone && !canClaim);
    // The level is reached but an earlier reward still waits, so the text names the level of the
    // row before. `idx` is at least 1 here.
    if (isReached && idx > claimed) {
        UnreachText->Show("[[pve_unreceive]]", {std::to_string(Chapters::RewardAt(chapter, idx - 1)->Level)});
    } else {
        UnreachText->UpdateValue("[[bp_unreach]]");
    }
}

void PveRewardItemUI::ReceiveReward() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReceiveReward());
}

Task<> PveRewardItemUI::IReceiveReward() {
    co_await Chapters::IClaim(PveRewardListMgr::Ins->Chapter(), reward, GetNode()->Find("Image"));
    PveRewardListMgr::Ins->Refresh();
}
