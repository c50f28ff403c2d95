/*
 * Shows the rewards of idle time and sends them flying to their places in the menu. Init fills the
 * full dialog, which then waits for Receive or Go; the two SimpleInit forms build the items only
 * to hand them to the menu, and destroy the dialog at once. InitItem serves all of them and sorts
 * what it makes: gold and gems into GoldT and DiamondT, the rest into Items with their targets.
 * The claim itself is not made here, only its display. OnDestroy notes the task's progress and
 * refreshes the main screen.
 */
#include "ui/activities/idle/OnHookRewardSceneMgr.h"

#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "rules/Quests.h"
#include "rules/RewardNumberings.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/widgets/RewardView.h"
#include "ui/widgets/SubscribeBtnMgr.h"

REGISTER(OnHookRewardSceneMgr);

namespace {

/// Fewer rewards than this stand in one row; more fill the scrolled grid.
constexpr int GridFrom = 4;
constexpr float RowScale = 1.2f;
constexpr float CloseWaitSeconds = 1.5f;
constexpr float QuickFlightPitch = 0.3f;
constexpr int IdleTask = 9;
constexpr int IdleLevelOfTip = 1;
constexpr int SubscriptionRow = 2;

Reward RewardOf(const Msg::SignItem& item) {
    // Ship or captain pieces carry their ids and count in a message of their own; the other types
    // need only a type and a number.
    if (item.itemtype() == Msg::SignItem::Pice) {
        const Msg::Pice& piece = item.pices();
        return RewardNumberings::Piece(piece.shipcfgid(), piece.capcfgid(), piece.picetype(), piece.picecnt());
    }
    return RewardNumberings::DailySign(item.itemtype(), item.num());
}

bool IsRunningSubscription() {
    return GameConfig::ShowSubscribe && GameData::SubscribeEndTime > DateTime::Now();
}

} // namespace

void OnHookRewardSceneMgr::OnCreate() {
    CanClose = false;
    MenuMgr::Ins->SubscribeChanged.Join(this, &OnHookRewardSceneMgr::RefreshSubscribe);
}

void OnHookRewardSceneMgr::RefreshSubscribe() {
    if (!SBM) {
        return;
    }
    // The button goes when subscriptions are switched off or neither benefit is above 0.
    if (!GameConfig::ShowSubscribe || (Benefit1 <= 0 && Benefit2 <= 0)) {
        SBM->Destroy();
        return;
    }
    // The amounts come from the server with the bonus in them; the marks on the items say so.
    SBM->Get<SubscribeBtnMgr>()->Check();
}

Ref<Node> OnHookRewardSceneMgr::InitItem(const Msg::SignItem& item, const Ref<Node>& parent) {
    const Reward reward = RewardOf(item);
    // An empty reward, or one the config does not know, makes no item. Callers have to expect
    // null.
    if (reward.Count < 1 || !RewardNumberings::IsKnown(CfgMgr::All(), reward)) {
        return nullptr;
    }
    const Ref<Node> shown = Item->Instantiate(parent);
    shown->SetActive(true);
    shown->GetBelow<RewardView>()->Show(reward);
    shown->Find("ExtraText")->SetActive(false);
    // Items and ItemTypes grow together, as the flights pair them by index. Gold and gems stay out
    // of both because the menu has separate animations for them.
    switch (reward.Kind) {
    case RewardKind::CaptainPart:
        Items.push_back(shown);
        ItemTypes.push_back(Target::Captains);
        break;
    case RewardKind::ShipModulePart:
        Items.push_back(shown);
        ItemTypes.push_back(Target::Ships);
        break;
    default:
        // Gold is marked with the first benefit and gems with none. Whatever else lands here takes
        // the second benefit and flies to the crew.
        if (reward.Currency == Currency::Gold) {
            Mark(shown, Benefit1);
            GoldT = shown;
        } else if (reward.Currency == Currency::Gems) {
            DiamondT = shown;
        } else {
            Mark(shown, Benefit2);
            Items.push_back(shown);
            ItemTypes.push_back(Target::Crew);
        }
    }
    return shown;
}

void OnHookRewardSceneMgr::Mark(const Ref<Node>& item, float benefit) const {
    // Needs a running subscription as well as a benefit. InitItem has hidden the extra text before
    // this, so an item without a bonus shows none.
    if (benefit <= 0 || !IsRunningSubscription()) {
        return;
    }
    if (ItemBg2) {
        item->GetBelow<RewardView>()->SetFrame(ItemBg2);
    }
    const Ref<Node> extra = item->Find("ExtraText");
    extra->SetActive(true);
    extra->Get<Text>()->SetText("+" + FormatShort(benefit) + "%");
}

void OnHookRewardSceneMgr::Init(const Msg::GetOnHookRewardsA& answer) {
    // Read before the items are made, because Mark uses both benefits while InitItem runs.
    if (const auto subscription = CfgMgr::GetRecordById<Config::subscribe>(SubscriptionRow)) {
        Benefit1 = subscription->benefit1();
        Benefit2 = subscription->benefit2();
    }
    const int count = std::min(answer.rewards_size(), MostShown);
    // Three rewards stand in the row, enlarged by 1.2, and four go to the grid. The choice is made
    // before InitItem drops any, so a grid may hold fewer than four.
    const bool inGrid = count >= GridFrom;
    ManyScroll->SetActive(inGrid);
    FewRow->SetActive(!inGrid);
    for (int index = 0; index < count; ++index) {
        const Ref<Node> item = InitItem(answer.rewards(index), inGrid ? ManyGrid : FewRow);
        if (item && !inGrid) {
            item->SetLocalScale(RowScale);
        }
    }
    Des->UpdateParams({std::to_string(answer.onhookdurtime())});
    const auto& quest = GameData::CurAdventure;
    const auto row = quest ? CfgMgr::GetRecordById<Config::adventure>(quest->id()) : nullptr;
    // The last island stands in when there is no quest or no row for it, and it is also the limit
    // for a row with a higher id.
    const int island = row ? std::min(row->island_id(), Rules::Quests::IslandCount) : Rules::Quests::IslandCount;
    IslandName->UpdateValue(fmt::format("[[island_name{}]]", island));
    RefreshSubscribe();
}

void OnHookRewardSceneMgr::SimpleInit(const Msg::GetOnHookRewardsA& answer) {
    const int count = std::min(answer.rewards_size(), MostShown);
    for (int index = 0; index < count; ++index) {
        InitItem(answer.rewards(index), GetNode());
    }
    MenuMgr& menu = *MenuMgr::Ins;
    const Ref<Node> tip = MainSceneMgr::Ins->OnHookTips;
    const Vec3 from = tip->Position();
    for (std::size_t index = 0; index < Items.size(); ++index) {
        // The items leave one after another: the third, at index 2, waits 0.6 seconds times the
        // animation rate.
        const float delay = static_cast<float>(index) * QuickFlightPitch * GameConfig::AnimationTimeRate;
        menu.AddOnhookItem(Items[index], from, static_cast<int>(ItemTypes[index]), delay, true, 1);
    }
    if (DiamondT) {
        menu.AnimationGetDiamond(tip, 0, true);
    }
    if (GoldT) {
        menu.AnimationGetGold(tip, true);
    }
    // Only after the items are handed over, since they were made under this node.
    GetNode()->Destroy();
}

void OnHookRewardSceneMgr::SimpleInit(const Msg::GetKillSeaMonsterRewardsA& answer) {
    if (const Ref<Node> item = InitItem(answer.reward(), GetNode())) {
        // Gold and gems leave ItemTypes empty, and then the crew's place is the target.
        const Target target = ItemTypes.empty() ? Target::Crew : ItemTypes.front();
        MenuMgr::Ins->AddOnhookItem(item, MainSceneMgr::Ins->OctopusPos->Position(), static_cast<int>(target), 0, true,
                                    1);
    }
    GetNode()->Destroy();
}

void OnHookRewardSceneMgr::Receive() {
    // Receive and Go share this flag, so the first tap wins and the rewards cannot fly twice.
    if (IsReceived) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    IsReceived = true;
    Start(IReceive());
}

Task<> OnHookRewardSceneMgr::IReceive() {
    MenuMgr& menu = *MenuMgr::Ins;
    if (DiamondT) {
        menu.AnimationGetDiamond(DiamondT, 0, false);
    }
    if (GoldT) {
        menu.AnimationGetGold(GoldT, false);
    }
    for (std::size_t index = 0; index < Items.size(); ++index) {
        // Each item starts from where it stands and at its present size, 1.2 in the row, and all
        // leave together.
        const Ref<Node> content = Items[index];
        menu.AddOnhookItem(content, content->Position(), static_cast<int>(ItemTypes[index]), 0, false,
                           content->LocalScale().x);
    }
    // Leaves time for the flights before the dialog closes. The wait follows the same animation
    // rate as the delays of the quick form.
    co_await Seconds(CloseWaitSeconds * GameConfig::AnimationTimeRate);
    CloseAnim("");
}

void OnHookRewardSceneMgr::Go() {
    if (IsReceived) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    IsReceived = true;
    MenuMgr& menu = *MenuMgr::Ins;
    // Nothing flies on this way out, so the counters are set straight to the player's amounts,
    // each only if such a reward was shown.
    if (DiamondT) {
        menu.SetGem(GameData::MyPlayerInfo->gem, true);
    }
    if (GoldT) {
        menu.SetGold(GameData::MyPlayerInfo->gold, true);
    }
    CloseAnim("");
    menu.ChangeToAdventure();
}

void OnHookRewardSceneMgr::RefreshMainScreen() const {
    const auto& main = MainSceneMgr::Ins;
    // The main screen may be gone or hidden by the time this dialog is destroyed, as after Go, and
    // then there is nothing to refresh.
    if (!main || !main->GetNode()->ActiveInScene()) {
        return;
    }
    main->CheckCanLvUp();
    main->CheckGuide2();
    main->OnHookTips->SetActive(Unlocks::HasIdledFor(IdleLevelOfTip));
}

void OnHookRewardSceneMgr::OnDestroy() {
    // Placed here so that each way out counts, the quick forms included, as they end by destroying
    // the node.
    GameData::UpdateTaskProgress(IdleTask, 1);
    RefreshMainScreen();
}
