/*
 * Draws one level of the battle pass as a list cell and carries out its claim or its quick
 * level-up. Init copies the level's record from BattlePassSceneMgr, then works out the pictures,
 * both rewards and the button from that copy and the PassProgress state, so it can run again when
 * the cell gets another index. A tap on the button leads to a prompt, to the VIP dialog or to a
 * coroutine that awaits the server. Both coroutines end by having the scene refresh its list
 * instead of repainting the cell themselves.
 */
#include "ui/economy/pass/BattlePassRewardItemUI.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/PassProgress.h"
#include "data/Rewards.h"
#include "data/ServerValues.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "rules/PassLevels.h"
#include "rules/RewardNumberings.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/pass/BpBoxDialogMgr.h"
#include "ui/economy/pass/BpDesDialogMgr.h"
#include "ui/menu/hooks/FleetScreens.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/RewardView.h"

REGISTER(BattlePassRewardItemUI);

namespace {

using PassProgress::CurScore;
using PassProgress::StateOf;
using PassProgress::VipState;

constexpr float DoneAlpha = 0.5F;
constexpr float LightReach = 140;
// Delay and run add up to five seconds for either light, 3.5 + 1.5 and 3 + 2, so both arrive
// together and one completion callback can restart the pair.
constexpr float FirstLightDelay = 3.5F;
constexpr float FirstLightSeconds = 1.5F;
constexpr float SecondLightDelay = 3;
constexpr float SecondLightSeconds = 2;
// Type numbers as they stand in the pass's reward rows, compared with Reward1Type and Reward2Type
// and not with RewardKind.
constexpr int ChestOfParts = 4;
constexpr int ChestOfCaptains = 5;

// How many levels are open, counted from the first. Without pass info it is 0, which leaves the
// whole list locked.
int Unlocked() {
    return GameData::BPInfo ? GameData::BPInfo->seasonunlockindex() : 0;
}

/// The pictures of a parts chest and a captains' chest, by the chest's quality at the player's arena.
Shared<Sprite> ChestPicture(int kind, int chestId) {
    const auto chest = CfgMgr::GetRecordById<Config::chest>(chestId);
    // An unknown chest id falls back to quality 1. A captains' chest of quality 3 gives
    // "chests/captain3".
    const int quality = chest ? Entry(chest->quality(), GameData::MyArenaLv()) : 1;
    return Sprite::Find(fmt::format("chests/{}{}", kind == ChestOfCaptains ? "captain" : "chest", quality));
}

Reward PassReward(int kind, int id, std::int64_t num, int module) {
    return RewardNumberings::Pass(kind, id, num, module);
}

} // namespace

// Index and BPR have to be set before the rest, since CheckBtn, IsDone and the tap handlers read
// them. Without the scene, or past the end of its list, the cell keeps what it showed before.
void BattlePassRewardItemUI::Init(int index) {
    const Ref<BattlePassSceneMgr> pass = BattlePassSceneMgr::Ins;
    if (!pass || index >= std::ssize(pass->Rewards)) {
        return;
    }
    Index = index;
    BPR = pass->Rewards[index];
    ProgressText->SetText(std::to_string(index + 1));
    UnlockIcon->SetActive(VipState() == PassLevels::NoVip);
    QuickOpenCost->SetText(std::to_string(BPR.Cost));
    CheckBtn();
    const int state = StateOf(index);
    // The paid side fades only when the whole level is done, the free side as soon as the state
    // reaches 1, so a level can be half faded while its paid reward still waits.
    Side2->Alpha = IsDone() ? DoneAlpha : 1.0F;
    Side1->Alpha = state < 1 ? 1.0F : DoneAlpha;
    // The first match wins: both rewards taken gives 3 even on the first level, the first level
    // gives 0 even if it is marked better, then come 1 for better levels and 2 for the others.
    // BgSprs therefore needs four entries.
    const int background = state == PassLevels::BothTaken ? 3 : index == 0 ? 0 : BPR.IsBetter ? 1 : 2;
    Bg->SetSprite(BgSprs.at(background));
    ShowReward(*Pos1, BPR.Reward1Type,
               PassReward(BPR.Reward1Type, BPR.Reward1Id, BPR.Reward1Num, BPR.Reward1ModuleType));
    // A level without a paid row arrives here with type -1 and zeros, the defaults of
    // BPRewardStruct.
    ShowReward(*Pos2, BPR.Reward2Type,
               PassReward(BPR.Reward2Type, BPR.Reward2Id, BPR.Reward2Num, BPR.Reward2ModuleType));
    // The handlers ignore the reward passed in and ask the holder what it shows at the time of the
    // tap.
    Pos1->OnDetails = {this, [this](const Reward&) { Btn1Onclick(); }};
    Pos2->OnDetails = {this, [this](const Reward&) { Btn2Onclick(); }};
}

void BattlePassRewardItemUI::Btn1Onclick() {
    ShowDetails(Pos1->Shown(), false);
}

void BattlePassRewardItemUI::Btn2Onclick() {
    ShowDetails(Pos2->Shown(), true);
}

// A count shows only above 1, a chest in the pass's pictures of its kind at the player's arena, and the VIP's badge
// with its lights.
void BattlePassRewardItemUI::ShowReward(RewardView& holder, int kind, const Reward& reward) {
    holder.ShowsCountOfOne = false;
    holder.Show(reward);
    if (kind == ChestOfParts || kind == ChestOfCaptains) {
        holder.SetPicture(ChestPicture(kind, reward.Id));
    }
    // The layout must hold a Shine node under the holder's parent, with Light1 and Light2 in it.
    const Ref<Node> shine = holder.GetNode()->Parent()->Find("Shine");
    const bool isBadge = reward.Kind == RewardKind::PassVip;
    shine->SetActive(isBadge);
    if (isBadge) {
        Shine(shine->Find("Light1"), shine->Find("Light2"));
    } else {
        // A recycled cell may still have a badge's lights running. As the end of a round starts
        // the next, they would go on behind the new reward unless stopped here.
        Tween::KillOf(shine->Find("Light1"));
        Tween::KillOf(shine->Find("Light2"));
    }
}

// Every five seconds the second light crosses the badge, and the first a little after it and faster.
void BattlePassRewardItemUI::Shine(const Ref<Node>& light1, const Ref<Node>& light2) {
    const Vec3 start(-LightReach, LightReach, 0);
    const Vec3 end(LightReach, -LightReach, 0);
    for (const Ref<Node>& light : {light1, light2}) {
        // Ends any round still running, so that a repeated Init restarts the lights instead of
        // stacking a second loop on the first.
        Tween::KillOf(light);
        light->Get<Rect>()->SetLocalPosition(Vec2(start));
    }
    Tween::MoveLocal(light2, end, SecondLightSeconds).SetDelay(SecondLightDelay);
    // Only this light carries the callback; giving it to both would start two rounds at each end.
    Tween::MoveLocal(light1, end, FirstLightSeconds).SetDelay(FirstLightDelay).OnComplete(this, [this, light1, light2] {
        Shine(light1, light2);
    });
}

// Finds the dialog that explains a reward, by its kind and, for the VIP, by its side. Rewards
// without a dialog, such as gold or gems, return before the click sound.
void BattlePassRewardItemUI::ShowDetails(const Reward& reward, bool isPaid) {
    using Kind = BpDesDialogMgr::Kind;
    std::optional<Kind> kind;
    if (reward.Kind == RewardKind::ShipExpPackage) {
        kind = Kind::ShipExpPackage;
    } else if (reward.Kind == RewardKind::ShipSkin) {
        kind = Kind::ShipSkin;
    } else if (reward.Kind == RewardKind::Currency && reward.Currency == Currency::CrewToken) {
        kind = Kind::CrewTokens;
    } else if (reward.Kind == RewardKind::Currency && reward.Currency == Currency::SkinToken) {
        kind = Kind::SkinTokens;
    } else if (reward.Kind == RewardKind::PassVip && isPaid) {
        kind = Kind::PassVip;
    }
    // ChestPicture chooses between the two picture sets by the row's type number, so it must come
    // from the side that was tapped.
    const int chestKind = isPaid ? BPR.Reward2Type : BPR.Reward1Type;
    const bool opensADialog = reward.Kind == RewardKind::Chest || reward.Kind == RewardKind::Crew || kind;
    if (!opensADialog) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    if (reward.Kind == RewardKind::Chest) {
        if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("BpBoxPanel")) {
            dialog->Get<BpBoxDialogMgr>()->Init(reward.Id, ChestPicture(chestKind, reward.Id));
        }
    } else if (reward.Kind == RewardKind::Crew) {
        if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("CrewCardDialog")) {
            MenuHooks::Fleet.InitCrewCard(dialog, reward.Id);
        }
    } else {
        // Reached only with a value in kind: chest and crew were handled above, and anything else
        // without a kind has already returned.
        if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog(BpDesDialogMgr::TemplateOf(*kind))) {
            dialog->Get<BpDesDialogMgr>()->Init(reward.Id);
        }
    }
}

// The first level counts as done with the VIP once its free reward is taken.
bool BattlePassRewardItemUI::IsDone() const {
    return PassLevels::IsDone(StateOf(Index), Index, VipState());
}

// Sets the button's resting look first and lets each branch change only what differs. The resets
// matter because a recycled cell may still show another level's price, sprite or mark.
void BattlePassRewardItemUI::CheckBtn() {
    const int score = CurScore();
    const bool reached = score >= BPR.NeedScore;
    // With 5 levels open, indices 0 to 4 pass, and index 5 is the next to open, which gets its own
    // text below.
    const bool unlocked = Unlocked() >= Index + 1;
    // NeedScore is cumulative, so a level with NeedScore 300 and LvNeedScore 100 is in progress
    // from 200 up to 299.
    const bool inProgress = score < BPR.NeedScore && score >= BPR.NeedScore - BPR.LvNeedScore;
    const bool isVip = PassProgress::HoldsVip();
    const int state = StateOf(Index);
    Btn->GetNode()->SetActive(!IsDone());
    CompletedIcon->SetActive(IsDone());
    const Ref<Node> quick = QuickOpenCost->GetNode()->Parent();
    quick->SetActive(false);
    BtnText->GetNode()->SetActive(true);
    Btn->SetInteractable(reached && unlocked);
    Btn->Get<Image>()->SetSprite(BtnSprs.at(0));
    SelcetedIcon->SetActive(false);
    if (unlocked && !reached) {
        BtnText->UpdateValue("[[bp_unreach]]");
        // The quick level-up is offered on the one level being worked on, never on the first. Its
        // price replaces the label, and the button is enabled again although the score is short,
        // because BtnOnclick handles that case.
        if (inProgress && Index > 0) {
            quick->SetActive(true);
            BtnText->GetNode()->SetActive(false);
            Btn->SetInteractable(true);
            Btn->Get<Image>()->SetSprite(BtnSprs.at(2));
            SelcetedIcon->SetActive(true);
        }
    } else if (unlocked) {
        BtnText->UpdateValue(state == PassLevels::NothingTaken ? "[[receive]]" : "[[continue_receive]]");
        // Sprite 1 marks a reward that can be taken now. Once the free one is gone and the player
        // has no VIP, sprite 2 is used, as the tap then only opens the VIP offers.
        Btn->Get<Image>()->SetSprite(BtnSprs.at(state == PassLevels::NothingTaken || isVip ? 1 : 2));
    } else if (Index == Unlocked()) {
        BtnText->UpdateValue("[[bp_unlock2]]");
        SelcetedIcon->SetActive(score >= BPR.NeedScore - BPR.LvNeedScore);
    } else {
        BtnText->UpdateValue("[[bp_unlock]]");
    }
}

// Decides by the score and state at the time of the tap. Below NeedScore it is a quick level-up,
// for VIPs only; otherwise the free reward comes first and the paid one takes a second tap.
void BattlePassRewardItemUI::BtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    if (CurScore() < BPR.NeedScore) {
        if (VipState() == PassLevels::NoVip) {
            const Ref<PromptDialogMgr> prompt = MenuMgr::Ins->ShowPromptDialog("[[quick_get_condition]]", 2);
            prompt->SetBtn1Text("[[bp_get_vip]]");
            prompt->SetBtn1ClickedEvent({this, [] {
                                             Audio::Play(SoundMgr::ButtonOn);
                                             BattlePassSceneMgr::ShowVipDialog();
                                         }});
            return;
        }
        // Checked before the prompt, so the player is not asked to confirm a price that the tokens
        // do not cover.
        if (!MenuMgr::Ins->CheckTokenEnough(BPR.Cost)) {
            return;
        }
        const Ref<PromptDialogMgr> prompt = MenuMgr::Ins->ShowPromptDialog("[[quick_get_tips]]", 2);
        prompt->SetParams({std::to_string(BPR.Cost)});
        prompt->SetBtn1ClickedEvent({this, &BattlePassRewardItemUI::SureQuickLvUp});
        return;
    }
    if (StateOf(Index) == PassLevels::NothingTaken) {
        Start(IReceive(false), "IReceive");
    } else if (!PassProgress::HoldsVip()) {
        BattlePassSceneMgr::ShowVipDialog();
    } else {
        Start(IReceive(true), "IReceive");
    }
}

void BattlePassRewardItemUI::SureQuickLvUp() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IQuickLvUp(), "IQuickLvUp");
}

// Claims one side of the level and changes local data only after the server reports success. The
// guard lives as long as the coroutine, so the early return ends it too.
Task<> BattlePassRewardItemUI::IReceive(bool isVip) {
    const LoadingGuard loading;
    // The server counts levels from 1: index 0 asks for level 1.
    const Msg::ReceiveBattlePassRewardA answer = co_await MainClient::Ins->ReceiveBattlePassReward(Index + 1, isVip);
    if (answer.rlt() != Msg::ReceiveBattlePassRewardA::Success) {
        MenuMgr::Ins->ShowTips(answer.rlt() == Msg::ReceiveBattlePassRewardA::Err_HasNewSeason
                                   ? "[[bp_new_season_tips]]"
                                   : ResultName(answer.rlt()));
        co_return;
    }
    const int kind = isVip ? BPR.Reward2Type : BPR.Reward1Type;
    const Reward reward = isVip ? PassReward(BPR.Reward2Type, BPR.Reward2Id, BPR.Reward2Num, BPR.Reward2ModuleType)
                                : PassReward(BPR.Reward1Type, BPR.Reward1Id, BPR.Reward1Num, BPR.Reward1ModuleType);
    const Ref<Node> holder = (isVip ? Pos2 : Pos1)->GetNode();
    // A chest's contents come from the answer, not from the reward row, so this branch books
    // pieces and gold itself and does not call Rewards::Grant.
    if (kind == ChestOfParts || kind == ChestOfCaptains) {
        GameData::OpenBoxType = GameData::TOpenBoxType_BattlePass;
        CardResourceMgr& cards = *CardResourceMgr::Ins;
        cards.ClearCards();
        Rewards::AddPicesWithCards(answer.pices(), answer.chestgold());
        Increase(GameData::MyPlayerInfo->gold, answer.chestgold());
        if (const auto chest = CfgMgr::GetRecordById<Config::chest>(reward.Id)) {
            // Chest types count from 1 in the config but from 0 here, so type 2 loads set 1. Both
            // loads are awaited before the panel opens, so that it finds its objects ready.
            co_await cards.LoadBoxObjs(chest->type() - 1, Entry(chest->quality(), GameData::MyArenaLv()));
            co_await cards.LoadCardObjs();
            MenuMgr::Ins->ShowOpenBoxPanel();
        }
    } else if (reward.Kind == RewardKind::Currency && reward.Currency == Currency::Gems) {
        Rewards::Grant(reward);
        MenuMgr::Ins->AnimationGetDiamond(holder, 0, false);
    } else if (reward.Kind == RewardKind::Currency && reward.Currency == Currency::Gold) {
        Rewards::Grant(reward);
        MenuMgr::Ins->AnimationGetGold(holder, false);
    } else if (!reward.IsNone() && reward.Kind != RewardKind::PassVip) {
        // The pass VIP and an empty reward skip this branch: nothing is granted for them, yet the
        // level's state below still moves on.
        Rewards::Grant(reward);
        if (reward.Kind == RewardKind::Crew) {
            if (const auto sailor = CfgMgr::GetRecordById<Config::sailor>(reward.Id)) {
                Rewards::CountCrewForAdventure(sailor->level());
            }
        }
        MenuMgr::Ins->ShowTips("[[receive_success]]");
    }
    if (Index < std::ssize(GameData::BPItemStates)) {
        // Records the claim locally, so the refresh shows it at once. BothTaken is right for the
        // paid side because BtnOnclick asks for it only after the free one.
        GameData::BPItemStates[Index] = isVip ? PassLevels::BothTaken : PassLevels::FreeTaken;
    }
    // The screen may have been closed during the wait; OnDestroy then has cleared Ins.
    if (BattlePassSceneMgr::Ins) {
        BattlePassSceneMgr::Ins->RefreshList();
    }
}

Task<> BattlePassRewardItemUI::IQuickLvUp() {
    const LoadingGuard loading;
    // Sends the zero-based Index, without the + 1 that IReceive adds.
    const auto result = co_await MainClient::Ins->BattlePassQuickLvUp(Index);
    if (result == Msg::BattlePassQuickLvUpA::Err_HasNewSeason) {
        MenuMgr::Ins->ShowTips("[[bp_new_season_tips]]");
    } else if (result == Msg::BattlePassQuickLvUpA::Err_TokenNotEnough) {
        MenuMgr::Ins->ShowTips("[[token_not_enough]]");
    }
    if (BattlePassSceneMgr::Ins) {
        // Runs after a refusal as well, so cells and header match whatever GameData now holds.
        BattlePassSceneMgr::Ins->RefreshList();
        BattlePassSceneMgr::Ins->Init();
    }
    // Shows the balance as it stands after the call; no cost is subtracted here.
    MenuMgr::Ins->SetToken(GameData::MyPlayerInfo->rmbToken, true);
}
