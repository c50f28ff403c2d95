/*
 * Shows the rewards of one chapter, and for the final mode also the boxes of its two single
 * rewards. Init sets the chapter, which the rows read back through Chapter(), and then shows the
 * list. The state of the single rewards comes with a server answer, from Init or from a successful
 * claim, and both take the same path through ShowSingleRewards. That path also notes the state in
 * the player's record and redraws the chapter screen.
 */
#include "ui/activities/chapters/PveRewardListMgr.h"

#include "config/CfgMgr.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "ui/activities/chapters/PveMgr.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(PveRewardListMgr);

using Chapters::FinalReward;
using Chapters::RewardState;

void PveRewardListMgr::OnCreate() {
    Ins = this;
}

void PveRewardListMgr::Init(int Level, const Msg::GetPveFMRewardInfoA& a) {
    chapter = Level;
    Item4Bester->Parent()->SetActive(chapter == Chapters::FinalMode);
    ListView->Show(RowCount());
    if (chapter == Chapters::FinalMode) {
        ShowSingleRewards(a);
    }
}

// The final mode shows every reward that has been reached, and the next one.
int PveRewardListMgr::RowCount() const {
    if (chapter != Chapters::FinalMode) {
        return CfgMgr::GetRecordById<Config::pve_reward>(chapter)->level_size();
    }
    // At least 1, so that a setting of 0 cannot cause a division by zero. With a step of 5 and
    // level 12 reached, 12 / 5 gives 2 reached rewards, and the next one makes 3 rows.
    const int step = std::max(CfgMgr::Settings<Config::pve_config>()->f_mode_reward_level(), 1);
    return Chapters::ReachedLevel(chapter) / step + 1;
}

void PveRewardListMgr::Refresh() {
    ListView->RefreshCells();
    if (PveMgr::Ins) {
        PveMgr::Ins->Refresh();
    }
}

void PveRewardListMgr::ShowSingleRewards(const Msg::GetPveFMRewardInfoA& info) {
    // Set before the boxes are filled, because GemsOf reads the band for the Rank reward.
    rankBand = Chapters::BandOf(info.finalmodeselfrank());
    Item4Rank->Find<LanguageLabel>("Text")->UpdateParams({Chapters::BandText(rankBand)});
    ShowSingleReward(FinalReward::Bester, info);
    ShowSingleReward(FinalReward::Rank, info);
    // Comes after both states are noted, so that the chapter screen is redrawn from the new
    // record.
    Refresh();
}

void PveRewardListMgr::ShowSingleReward(FinalReward reward, const Msg::GetPveFMRewardInfoA& info) {
    Chapters::NoteState(reward, info);
    const RewardState state = Chapters::StateOf(reward, info);
    const Ref<Node>& box = BoxOf(reward);
    box->Find<Text>("Num")->SetText(std::to_string(GemsOf(reward)));
    box->Find("Btn")->SetActive(state == RewardState::Claimable);
    const auto note = box->Find<LanguageLabel>("UnreachText");
    note->GetNode()->SetActive(state != RewardState::Claimable);
    note->UpdateValue(state == RewardState::NotYetDue ? "[[pve_unreceive_notime]]" : "[[bp_unreach]]");
}

const Ref<Node>& PveRewardListMgr::BoxOf(FinalReward reward) const {
    return reward == FinalReward::Rank ? Item4Rank : Item4Bester;
}

int PveRewardListMgr::GemsOf(FinalReward reward) const {
    return reward == FinalReward::Rank ? Chapters::BandGems(rankBand)
                                       : CfgMgr::Settings<Config::pve_config>()->f_mode_bester_reward();
}

void PveRewardListMgr::ReceiveReward(int type) {
    Audio::Play(SoundMgr::ButtonOn);
    // The button passes the number of the enum: 1 for Rank, 2 for Bester.
    Start(IReceiveReward(static_cast<FinalReward>(type)));
}

Task<> PveRewardListMgr::IReceiveReward(FinalReward reward) {
    // A refused claim gives no state, and the boxes stay as they are.
    if (const auto info = co_await Chapters::IClaimFinal(reward, GemsOf(reward), BoxOf(reward)->Find("Image"))) {
        ShowSingleRewards(*info);
    }
}
