/*
 * Runs a ladder of daily adverts, where each one watched unlocks the next reward and the last is a
 * chest. The position on the ladder is worked out from the player's remaining adverts, so changing
 * that count and calling `CheckBtns` is enough to redraw it. Claiming goes from `Receive` through
 * the advert's callbacks to `IGetAdGemE`, which asks the server and then credits the reward; the
 * larger pass VIP goes there directly. The ladder refills when the day turns, by the menu's signal
 * or by the dialog's own countdown.
 */
#include "ui/economy/purchases/MainAdDialogMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/PassProgress.h"
#include "data/Rewards.h"
#include "data/ServerValues.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "platform/adverts/ADMorvane.h"
#include "protocol/MessageValues.h"
#include "rules/AdvertLadder.h"
#include "rules/PassLevels.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/pass/BpBoxDialogMgr.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(MainAdDialogMgr);

namespace {

using PassProgress::VipState;

// Rungs count from 0, so the chest opens up after four adverts.
constexpr int ChestRung = 4;
/// The larger pass VIP takes the adverts away.
constexpr int VipWithoutAdverts = PassLevels::LargerVip;

} // namespace

void MainAdDialogMgr::OnCreate() {
    Ins = this;
    // `Init` loads `Rd`, which `RefillLadder` reads, so it must run before the signal is joined.
    Init();
    // The menu moves the day on in the frame that it passes, so the ladder is refilled by the menu's signal.
    MenuMgr::Ins->ClanDayChanged.Join(&dayChange, [this] { RefillLadder(); });
}

void MainAdDialogMgr::OnDestroy() {
    Ins = nullptr;
}

int MainAdDialogMgr::Watched() const {
    return AdvertLadder::Watched(CfgMgr::All(), GameData::MyPlayerInfo->adGemRemainingTimes);
}

int MainAdDialogMgr::ChestId() const {
    return Entry(Rd->main_ad_rewards_num(), ChestRung);
}

void MainAdDialogMgr::Init() {
    waitRefresh = false;
    // Read before anything else, since `ChestId` takes the chest from this row.
    Rd = CfgMgr::Settings<Config::other>();
    if (const auto chest = CfgMgr::GetRecordById<Config::chest>(ChestId())) {
        const int quality = Entry(chest->quality(), GameData::MyArenaLv());
        // An arena quality without a picture leaves the icon as it is.
        if (HasEntry(BoxSprs, quality)) {
            BoxIcon->SetSprite(BoxSprs[quality - 1]);
        }
    }
    // A chest's rung shows no item: the chest stands in its own view.
    const auto itemOf = [this](const Reward& reward) -> Ref<Node> {
        const bool isCurrency = reward.Kind == RewardKind::Currency;
        return !isCurrency                              ? nullptr
               : reward.Currency == Currency::CrewToken ? CrewTokenItem
               : reward.Currency == Currency::Gold      ? GoldItem
               : reward.Currency == Currency::Gems      ? GemItem
                                                        : nullptr;
    };
    // Stops at the shorter of the views and the configured rewards, so neither is read past its
    // end.
    for (int i = 0; i < std::ssize(Items) && i < Rd->main_ad_rewards_type_size(); ++i) {
        const Reward reward = AdvertLadder::RewardOf(CfgMgr::All(), i);
        const Ref<Node> original = itemOf(reward);
        if (!original) {
            continue;
        }
        // The copy becomes a child of "Pos", where `IGetAdGemE` later looks for the picture to
        // send flying.
        const Ref<Node> item = original->Instantiate(Items[i]->Find("Pos"));
        item->SetActive(true);
        item->SetLocalPosition(Vec3(0));
        item->Find<Text>("Num")->SetText("×" + std::to_string(reward.Count));
    }
    CheckBtns();
    RemainingText->SetText(
        GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->clanRefreshTime)));
    CheckVip();
}

// `isShown` decides whether the button is there at all, `isActive` whether it can be pressed. A
// later rung thus shows a locked button, and a finished one only its mark.
void MainAdDialogMgr::ShowRung(const Ref<Node>& view, bool isDone, bool isShown, bool isActive) {
    view->Find("CompletedIcon")->SetActive(isDone);
    const Ref<Node> button = view->Find("Btn");
    button->SetActive(isShown);
    button->Get<Button>()->SetInteractable(isActive);
}

void MainAdDialogMgr::CheckBtns() {
    // With 2 watched, rungs 0 and 1 are marked done, rung 2 can be claimed, and rung 3 and the
    // chest show locked buttons.
    const int watched = Watched();
    for (int i = 0; i < std::ssize(Items); ++i) {
        ShowRung(Items[i], i < watched, i >= watched, i == watched);
    }
    // The chest is not among `Items`; its view is the parent of its icon, and it follows the same
    // three rules.
    ShowRung(BoxIcon->GetNode()->Parent(), watched > ChestRung, watched <= ChestRung, watched == ChestRung);
    // The main panel's count of adverts left stands behind the dialog.
    if (MainSceneMgr::Ins) {
        MainSceneMgr::Ins->SetAdGemTimes();
    }
}

void MainAdDialogMgr::CheckVip() {
    const int vip = VipState();
    BpBg->SetActive(vip == 0);
    Des->UpdateValue(vip == VipWithoutAdverts ? "[[has_ad_reward_vip]]" : "[[ad_reward_vip_tips]]");
    std::vector<Ref<Node>> rungs = Items;
    rungs.push_back(BoxIcon->GetNode()->Parent());
    for (const Ref<Node>& rung : rungs) {
        // The picture on each claim button, the chest's included, is hidden for a player who
        // claims without adverts.
        rung->Find("Btn")->Find("Image")->SetActive(vip != VipWithoutAdverts);
    }
}

void MainAdDialogMgr::RefillLadder() {
    // Sets the full count instead of adding to it, so a second run straight after the first
    // changes nothing.
    GameData::MyPlayerInfo->adGemRemainingTimes = Rd->ad_gem_times();
    waitRefresh = false;
    CheckBtns();
}

void MainAdDialogMgr::OnFrame() {
    BaseDialog::OnFrame();
    const int seconds = GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->clanRefreshTime);
    // The refill takes two steps: a countdown below 1 arms the flag, and the first positive value
    // after it refills. Going 1, 0, 86400 refills once, at 86400. Without the flag, every frame
    // with time left would refill the ladder.
    if (!waitRefresh && seconds < 1) {
        waitRefresh = true;
    } else if (waitRefresh && seconds > 0) {
        RefillLadder();
    }
    RemainingText->SetText(GameData::GetRemainingTime(seconds));
}

void MainAdDialogMgr::Receive() {
    Audio::Play(SoundMgr::ButtonOn);
    if (VipState() == VipWithoutAdverts) {
        Start(IGetAdGemE(), "IGetAdGemE");
    } else {
        Start(IGetAdGemB(), "IGetAdGemB");
    }
}

// Only starts the advert; the reward follows in `AdCompleteCallback`. Both callbacks are set
// before loading begins, so that none is missed. The loading cover stays up until `AdLoadResult`
// takes it down.
Task<> MainAdDialogMgr::IGetAdGemB() {
    MenuMgr::Ins->ShowLoading(true);
    const Msg::GetChestAdChannelA channel =
        co_await MainClient::Ins->GetChestAdChannel(Msg::GetChestAdChannelR::GetGem);
    ADMorvane& adverts = *ADMorvane::Instance();
    adverts.CompleteCallback = {this, &MainAdDialogMgr::AdCompleteCallback};
    adverts.LoadCallback = {this, &MainAdDialogMgr::AdLoadResult};
    adverts.LoadAd(channel.appid(), channel.adposid());
}

void MainAdDialogMgr::ShowVipDialog() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("BattlePassVipPanel");
}

void MainAdDialogMgr::ShowBox() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("BpBoxPanel")) {
        dialog->Get<BpBoxDialogMgr>()->Init(ChestId(), BoxIcon->GetSprite());
    }
}

void MainAdDialogMgr::AdLoadResult(bool success) {
    MenuMgr::Ins->ShowLoading(false);
    // Cleared after one use, so that a later load does not report to this dialog unless it asks
    // again.
    ADMorvane::Instance()->LoadCallback = {};
    if (!success) {
        MenuMgr::Ins->ShowTips("[[ad_loading_tips]]");
    }
}

void MainAdDialogMgr::AdCompleteCallback() {
    ADMorvane::Instance()->CompleteCallback = {};
    Start(IGetAdGemE(), "IGetAdGemE");
}

// Claims the current rung for both routes, with or without an advert. `loading` lives until the
// coroutine ends, the early return included.
Task<> MainAdDialogMgr::IGetAdGemE() {
    const LoadingGuard loading;
    // The claim is held until the client is connected and logged in again, should the connection
    // have dropped meanwhile.
    co_await Until([] { return MainClient::Ins->Connected() && GameData::HasChannelLogin; });
    // Read once, after the wait and before the request, so that the reward and its starting point
    // stay with the claimed rung even if the count changes while the answer is on its way. The
    // request numbers rungs from 1, so rung 0 is sent as 1.
    const int rung = Watched();
    const Msg::ReceiveAdGemA answer = co_await MainClient::Ins->ReceiveAdGem(rung + 1);
    if (answer.rlt() != Msg::ReceiveAdGemA::Success) {
        MenuMgr::Ins->ShowTips(ResultName(answer.rlt()));
        // A refusal credits nothing; the buttons are redrawn from the present count.
        CheckBtns();
        co_return;
    }
    const Reward reward = AdvertLadder::RewardOf(CfgMgr::All(), rung);
    MyPlayer& player = *GameData::MyPlayerInfo;
    // Rungs beyond the item views start from the chest's icon.
    const Ref<Node> from = rung < std::ssize(Items) ? Items[rung]->Find("Pos") : BoxIcon->GetNode();
    if (reward.Kind == RewardKind::Chest) {
        co_await IShowChest(answer);
    } else if (reward.Currency == Currency::Gems) {
        Increase(player.gem, reward.Count);
        MenuMgr::Ins->AnimationGetDiamond(from, 0, false);
    } else if (reward.Currency == Currency::Gold) {
        Increase(player.gold, reward.Count);
        MenuMgr::Ins->AnimationGetGold(from, false);
    } else if (reward.Currency == Currency::CrewToken) {
        Increase(player.crewToken, reward.Count);
        // `Init` may have left this place empty, so the token flies only if a copy stands there.
        // The amount is credited either way.
        if (from->ChildCount() > 0) {
            const Ref<Node> image = from->Children().front()->Find("Image");
            const Ref<Node> flying = image ? image : from->Children().front();
            MenuMgr::Ins->AddOnhookItem(flying, flying->Position(), MenuMgr::CrewTokenItem, 0, false, 1);
        }
    }
    CheckBtns();
}

Task<> MainAdDialogMgr::IShowChest(Msg::ReceiveAdGemA answer) {
    GameData::OpenBoxType = GameData::TOpenBoxType_Menu;
    CardResourceMgr& cards = *CardResourceMgr::Ins;
    // Emptied before the answer's pieces are added, so that the panel does not show cards from an
    // earlier chest.
    cards.ClearCards();
    Rewards::AddPicesWithCards(answer.pices(), answer.chestgold());
    // Credited before the chest is looked up: a missing row costs only the opening scene, not the
    // gold.
    Increase(GameData::MyPlayerInfo->gold, answer.chestgold());
    const auto chest = CfgMgr::GetRecordById<Config::chest>(ChestId());
    if (!chest) {
        co_return;
    }
    // The chest and card objects are both awaited before the panel opens, so that it finds them
    // loaded.
    co_await cards.LoadBoxObjs(chest->type() - 1, Entry(chest->quality(), GameData::MyArenaLv()));
    co_await cards.LoadCardObjs();
    MenuMgr::Ins->ShowOpenBoxPanel();
}
