/*
 * Fills one cell of the chapter list and claims its next reward. The list hands the cell an index,
 * which sets the chapter; what is drawn then comes from `GameData::PveInfo`, mostly by way of the
 * helpers in `Chapters`. Drawing the next reward also leaves behind what the claim button will
 * claim, so CheckState has to run before ReceiveReward. Once a claim is answered, CheckState draws
 * the cell again from the same record.
 */
#include "ui/activities/chapters/PveItemUI.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/activities/chapters/PveRewardListMgr.h"
#include "ui/activities/chapters/ranking/PveFMRankMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(PveItemUI);

namespace {

constexpr float LockedAlpha = 0.5F;
/// The server chooses whose ranking to send.
constexpr int AnyShip = 0;

} // namespace

void PveItemUI::ScrollCellIndex(int idx) {
    // Index 0 is chapter 1 and index 10 is the final mode. BgSprs needs a picture for each index,
    // as `at` throws past its end.
    chapter = idx + 1;
    GetNode()->SetName(fmt::format("Chapter{}", chapter));
    Icon->SetSprite(BgSprs.at(idx));
    LeveText->GetNode()->Parent()->SetActive(!IsFinalMode());
    Tips->GetNode()->SetActive(!IsFinalMode());
    RankText->GetNode()->Parent()->SetActive(IsFinalMode());
    RulesBtn->SetActive(IsFinalMode());
    if (IsFinalMode()) {
        Name->UpdateValue("[[pve_name]]");
        RankText->SetText(Chapters::RankText(GameData::PveInfo->pveselfrank()));
    } else {
        Name->UpdateValue(fmt::format("[[pve_level{}]]", chapter));
        LeveText->SetText(std::to_string(chapter));
        Tips->UpdateParams({std::to_string(Chapters::LevelCount(chapter))});
    }
    CheckState();
}

PveItemUI::Progress PveItemUI::CurrentProgress() const {
    const int current = GameData::PveInfo->pveindex();
    // With chapter 3 current, chapter 2 is Done and chapter 4 is Locked.
    if (chapter == current) {
        return Progress::Current;
    }
    return chapter < current ? Progress::Done : Progress::Locked;
}

void PveItemUI::CheckState() {
    ShowProgress();
    ShowBestPlayer();
    ShowNextReward();
}

void PveItemUI::ShowProgress() {
    const Progress progress = CurrentProgress();
    // The order of Progress matters: Done, Current and Locked give 0, 1 and 2, which pick
    // `pve_state1` to `pve_state3` and the colour at the same position. A new value in between
    // would shift both.
    const int index = static_cast<int>(progress);
    Icon->SetAlpha(progress == Progress::Locked ? LockedAlpha : 1);
    LockIcon->SetActive(progress == Progress::Locked);
    CompletedIcon->SetActive(progress == Progress::Done);

    // An open final mode has a text of its own, yet keeps the colour of Current because the index
    // stays as it was.
    const bool isEndless = IsFinalMode() && progress == Progress::Current;
    ProgressText->Show(
        isEndless ? "[[pve_state4]]" : fmt::format("[[pve_state{}]]", index + 1),
        {std::to_string(Chapters::ReachedLevel(chapter)), std::to_string(Chapters::LevelCount(chapter))});
    ProgressText->GetText()->SetColor(ProgressTextColor.at(index));
}

void PveItemUI::ShowBestPlayer() {
    const Msg::PveFinalModeBester& best = GameData::PveInfo->bester();
    BestName->GetNode()->Parent()->SetActive(IsFinalMode() && CurrentProgress() != Progress::Locked);
    // A player id of 0 stands for no best player yet.
    BestName->Show(best.playerid() != 0 ? "[[pve_best_player]]" : "[[pve_no_best_player]]",
                   {Markup::Literal(best.name())});
    BestName->GetText()->SetColor(BesterNameColor.at(GameData::IsMe(best.playerid()) ? 1 : 0));
    BestLevel->UpdateParams({std::to_string(best.bestlevel())});
}

void PveItemUI::ShowNextReward() {
    // Rewards are claimed in order, so the number claimed is also the index of the next one: after
    // two claims, index 2 is the third reward.
    const auto next = Chapters::RewardAt(chapter, Chapters::ClaimedCount(chapter));
    UnReachPanel->Parent()->SetActive(next.has_value());
    if (!next) {
        return;
    }
    const Msg::GetPveInfoA& info = *GameData::PveInfo;
    reward = *next;
    // Clears what an earlier drawing left, or the button would go on claiming a single reward that
    // no longer waits. If both single rewards wait, Bester goes first and Rank shows up on the
    // redraw after it. Only the gems are replaced; the level stays that of the next level reward.
    finalReward.reset();
    if (IsFinalMode() && info.hasfmbesterreward()) {
        finalReward = Chapters::FinalReward::Bester;
        reward.Gems = CfgMgr::Settings<Config::pve_config>()->f_mode_bester_reward();
    } else if (IsFinalMode() && info.hasfmrankreward()) {
        finalReward = Chapters::FinalReward::Rank;
        reward.Gems = Chapters::PaidRankGems(info.fmrewardselfrank());
    }

    // A waiting single reward needs no level. Otherwise the level decides: a reward for level 20
    // stays out of reach at 19 and opens at 20.
    const bool canClaim = finalReward || Chapters::ReachedLevel(chapter) >= reward.Level;
    CanReceivePanel->SetActive(canClaim);
    UnReachPanel->SetActive(!canClaim);
    (canClaim ? CanReceivePanel : UnReachPanel)->Find<Text>("Num")->SetText(std::to_string(reward.Gems));
    UnReachPanel->Find<LanguageLabel>("ConditionBg/Text")->UpdateParams({std::to_string(reward.Level)});
}

void PveItemUI::OnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IShowRewards());
}

Task<> PveItemUI::IShowRewards() {
    // Copied before the wait, since the list may give this cell another chapter while the answer
    // is on its way. For an ordinary chapter nothing is asked and `info` stays empty.
    const int shown = chapter;
    Msg::GetPveFMRewardInfoA info;
    if (IsFinalMode()) {
        const LoadingGuard loading;
        info = co_await MainClient::Ins->GetPveFMRewardInfo();
    }
    MenuMgr::Ins->ShowDialog("PveRewardListDialog")->Get<PveRewardListMgr>()->Init(shown, info);
}

void PveItemUI::ReceiveReward() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReceiveReward());
}

Task<> PveItemUI::IReceiveReward() {
    const Ref<Node> gem = CanReceivePanel->Find("Image");
    if (finalReward) {
        co_await Chapters::IClaimFinal(*finalReward, reward.Gems, gem);
    } else {
        co_await Chapters::IClaim(chapter, reward, gem);
    }
    CheckState();
}

void PveItemUI::ShowRules() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("PveRulesPanel");
}

void PveItemUI::ShowRank() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IShowRank());
}

Task<> PveItemUI::IShowRank() {
    const LoadingGuard loading;
    const Msg::GetPveFMRankA ranking = co_await MainClient::Ins->GetPveFMRank(AnyShip);
    // Stored as well as shown, so that the next ScrollCellIndex writes this newer rank and not the
    // one from before.
    GameData::PveInfo->set_pveselfrank(ranking.selfinfo().rank());
    RankText->SetText(Chapters::RankText(ranking.selfinfo().rank()));
    MenuMgr::Ins->ShowDialog("PveFMRankPanel")->Get<PveFMRankMgr>()->Init(ranking);
}

void PveItemUI::ShowPlayerInfo() {
    if (const int64_t id = GameData::PveInfo->bester().playerid(); id != 0) {
        Audio::Play(SoundMgr::ButtonOn);
        PlayerInfoSceneMgr::Open(id);
    }
}
