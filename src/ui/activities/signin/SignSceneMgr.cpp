/*
 * Shows the sign-in items as lines of cards and runs the claim of the next one. Init builds the
 * cards in the order of GameData::SignItems, so a card's index, its item's index and the player's
 * signIndex can be compared directly. Receive checks the price, then IReceive sends the claim,
 * presents the reward as a chest or a flight, and redraws from the player data. Meanwhile
 * IRemaining watches each frame for the free claim to come due and swaps the buttons.
 */
#include "ui/activities/signin/SignSceneMgr.h"

#include "assets/Asset.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/draw/Sprite.h"
#include "net/MainClient.h"
#include "ui/activities/signin/SignRewardIcons.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(SignSceneMgr);

namespace {

constexpr int CardsInALine = 6;
constexpr float LineHeight = 200;
constexpr float ScrollMargin = 150;
constexpr float MostScroll = 500;
constexpr float LightLow = 0.6F;
constexpr float LightBeat = 0.8F;
/// A captain's item has no ship to take a quality from.
constexpr int CaptainChestQuality = 2;

// A piece whose kind is MT_Err is a chest: IReceive opens the box panel for it instead of letting
// it fly. For ship pieces the same value shows "RandomIcon" in BuildCard.
bool IsChest(const Msg::SignItem& item) {
    return item.itemtype() == Msg::SignItem::Pice && item.pices().picetype() == Msg::MT_Err;
}

// With signIndex 4 and 2 remaining times, cards 0 to 3 are claimed, 4 and 5 claimable, and those
// from 6 on waiting.
SignSceneMgr::State StateOf(int card) {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    if (card < player.signIndex) {
        return SignSceneMgr::Claimed;
    }
    return card < player.signIndex + player.signRemainingTimes ? SignSceneMgr::Claimable : SignSceneMgr::Waiting;
}

} // namespace

void SignSceneMgr::OnCreate() {
    Ins = this;
    Init();
    Start(IRemaining());
}

void SignSceneMgr::OnDestroy() {
    Ins = nullptr;
    for (const Ref<Node>& card : Items) {
        Tween::KillOf(card->Find("Light"));
    }
    // The main scene may be gone or hidden, and its checks are rerun only while it is on show.
    if (MainSceneMgr::Ins && MainSceneMgr::Ins->GetNode()->ActiveInScene()) {
        MainSceneMgr::Ins->CheckCanLvUp();
        MainSceneMgr::Ins->CheckGuide2();
    }
}

void SignSceneMgr::Init() {
    SignCost->SetText(std::to_string(CfgMgr::Settings<Config::game_config>()->remedy_cost()));
    for (const Shared<Msg::SignItem>& item : GameData::SignItems) {
        Items.push_back(BuildCard(*item));
    }
    ShowAllStates();
    CurIndex = GameData::MyPlayerInfo->signIndex;
    CheckBtnEnable();
    ScrollTo(CurIndex / CardsInALine);
    ShowHoliday();
}

Ref<Node> SignSceneMgr::BuildCard(const Msg::SignItem& item) {
    const Msg::Pice& piece = item.pices();
    // The copy is switched on explicitly, so a template that is kept hidden still gives a visible
    // card.
    const auto copy = [this](const Ref<Node>& original) {
        const Ref<Node> card = original->Instantiate(ScrollViewContent);
        card->SetActive(true);
        return card;
    };
    Ref<Node> card;
    switch (item.itemtype()) {
    case Msg::SignItem::Pice:
        card = copy(piece.capcfgid() != 0 ? CaptainItem : ShipItem);
        break;
    case Msg::SignItem::Gold:
        card = copy(GoldItem);
        break;
    case Msg::SignItem::Gem:
        card = copy(DiamondItem);
        break;
    default:
        card = copy(CrewTokenItem);
        break;
    }
    const Ref<Node> content = card->Find("Content");
    // Only pieces have more than a count to fill in. Their count also comes from another field,
    // picecnt, where the other kinds use the item's own num.
    if (item.itemtype() != Msg::SignItem::Pice) {
        content->Find<Text>("Num")->SetText("×" + std::to_string(item.num()));
        return card;
    }
    content->Find<Text>("Num")->SetText("×" + std::to_string(piece.picecnt()));
    if (piece.capcfgid() != 0) {
        content->Find<LanguageLabel>("Name")->UpdateValue(fmt::format("[[captain{}]]", piece.capcfgid()));
        SignRewardIcons::ShowCaptain(content, piece.capcfgid(), CaptainCardBgSprs);
    } else {
        SignRewardIcons::ShowModulePart(content, piece.shipcfgid(), piece.picetype());
        content->Find("RandomIcon")->SetActive(piece.picetype() == Msg::MT_Err);
    }
    return card;
}

void SignSceneMgr::ChangeItemState(const Ref<Node>& card, State state) {
    card->Find("Mask")->SetActive(state == Claimed);
    card->Find("ReceivedIcon")->SetActive(state == Claimed);
    const Ref<Image> light = card->Find<Image>("Light");
    light->GetNode()->SetActive(state == Claimable);
    // A redraw may find the light already pulsing. Stopping that pulse first keeps a second
    // endless one from running on the same image.
    Tween::KillOf(light);
    if (state == Claimable) {
        // A stopped pulse can leave the alpha anywhere between 0.6 and 1, so the colour is reset
        // before the new one starts.
        light->SetColor(Color::White);
        LightAcition(light);
    }
    card->Get<Image>()->SetSprite(state == Claimable ? ItemBgSpr1 : ItemBgSpr2);
}

void SignSceneMgr::ShowAllStates() {
    for (int i = 0; i < std::ssize(Items); ++i) {
        ChangeItemState(Items[i], StateOf(i));
    }
}

// One beat fades to 0.6 and back to 1 in 0.8 seconds each way. It never ends by itself, so it has
// to be killed when the card changes state.
void SignSceneMgr::LightAcition(const Ref<Image>& light) {
    Tween::Sequence(light)
        .Then(UiTween::Fade(light, LightLow, LightBeat))
        .Then(UiTween::Fade(light, 1, LightBeat))
        .SetLoops(Tween::Endless);
}

// Exactly one of the two buttons is shown. With no times remaining it is ReceiveBtn, disabled;
// with some left it is ReceiveBtn once the free time has come, and ReceiveBtn2 until then.
void SignSceneMgr::CheckBtnEnable() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    const bool none = player.signRemainingTimes < 1;
    const bool isFree = player.nextFreeSignTime <= DateTime::Now();
    ReceiveBtn->SetInteractable(!none);
    ReceiveBtn->GetNode()->SetActive(none || isFree);
    ReceiveBtn2->SetActive(!none && !isFree);
    Des->UpdateParams({std::to_string(player.signIndex), std::to_string(GameData::SignItems.size())});
}

void SignSceneMgr::ScrollTo(int line) {
    Scroll->ScrollTo({0, std::clamp((static_cast<float>(line) * LineHeight) - ScrollMargin, 0.0F, MostScroll)});
}

void SignSceneMgr::ShowHoliday() {
    const bool isHoliday = GameData::MyPlayerInfo->isHoliday;
    TopImage->GetNode()->SetActive(!isHoliday);
    HolidayImage->GetNode()->SetActive(isHoliday);
    if (!isHoliday) {
        return;
    }
    // The sprite is compared before and after the change: if it is still the same, no holiday
    // picture was put in, and the image is hidden instead of showing the old one.
    const Shared<Sprite> before = HolidayImage->GetSprite();
    Asset::Ins->SafeChangeHolidaySpr(HolidayImage, "sign_top_icon", false);
    if (HolidayImage->GetSprite() == before) {
        HolidayImage->GetNode()->SetActive(false);
        return;
    }
    HolidayImage->GetRect()->SetSize(HolidayImage->GetSprite()->Size());
}

Task<> SignSceneMgr::IRemaining() {
    while (true) {
        MyPlayer& player = *GameData::MyPlayerInfo;
        const bool isFree = player.nextFreeSignTime <= DateTime::Now();
        // Once the free time has come, a player with nothing remaining gets one claim on the
        // client. Setting the count to 1 also keeps this branch from running again on the next
        // frame.
        if (player.signRemainingTimes < 1 && isFree) {
            player.signRemainingTimes = 1;
            CheckBtnEnable();
        } else if (ReceiveBtn2->Active() && isFree) {
            CheckBtnEnable();
        }
        co_await NextFrame();
    }
}

void SignSceneMgr::Receive() {
    // A visible ReceiveBtn2 is what marks the claim as a paid one, so the buttons must be up to
    // date. The balance is only checked here, not reduced.
    if (ReceiveBtn2->Active() &&
        !MenuMgr::Ins->CheckDiamondEnough(CfgMgr::Settings<Config::game_config>()->remedy_cost())) {
        Audio::Play(SoundMgr::ErrorSound);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReceive(), "IReceive");
}

Task<> SignSceneMgr::IReceive() {
    const LoadingGuard loading;
    // A copy keeps the claimed item unchanged through the waits below, even if GameData::SignItems
    // is replaced. The at() throws when CurIndex is past the last item.
    const Msg::SignItem item = *GameData::SignItems.at(CurIndex);
    const bool isChest = IsChest(item);
    CardResourceMgr& cards = *CardResourceMgr::Ins;
    cards.ClearCards();
    const bool success = co_await MainClient::Ins->ReceiveSign(isChest);
    // Bound after the reply, so that a player object replaced during the wait is not read through
    // an old reference.
    const MyPlayer& player = *GameData::MyPlayerInfo;
    if (!success) {
        ShowAllStates();
        MenuMgr::Ins->SetGem(player.gem, true);
    } else if (isChest) {
        const auto ship = CfgMgr::GetRecordById<Config::ships>(item.pices().shipcfgid());
        co_await cards.LoadBoxObjs(0, ship ? ship->quality() : CaptainChestQuality);
        co_await cards.LoadCardObjs();
        GameData::OpenBoxType = GameData::TOpenBoxType_Sign;
        MenuMgr::Ins->SetGem(player.gem, true);
        MenuMgr::Ins->ShowOpenBoxPanel();
    } else {
        ShowClaimed(player.gem);
    }
    if (success) {
        // Normally the index has moved by one, say from 4 to 5, and just card 4 needs a new look.
        // Any other step means that more has changed, so the whole set is redrawn.
        if (CurIndex == player.signIndex - 1) {
            ChangeItemState(Items.at(CurIndex), Claimed);
        } else {
            ShowAllStates();
        }
    }
    if (MenuMgr::Ins) {
        MenuMgr::Ins->CheckSignDot();
    }
    // Moved on last, because the claimed card above is found by the old value.
    CurIndex = player.signIndex;
    CheckBtnEnable();
}

// The claimed item flies from its card to where it went.
void SignSceneMgr::ShowClaimed(int gem) {
    // signIndex already counts this claim, so 5 means card 4. An index of 0 gives −1, and the
    // check below then skips the flight.
    const int claimed = GameData::MyPlayerInfo->signIndex - 1;
    if (claimed < 0 || claimed >= std::ssize(Items)) {
        return;
    }
    const Msg::SignItem& item = *GameData::SignItems.at(claimed);
    const Ref<Node> card = Items.at(claimed);
    const Ref<Node> content = card->Find("Content");
    MenuMgr& menu = *MenuMgr::Ins;
    switch (item.itemtype()) {
    case Msg::SignItem::Pice:
        menu.SetGem(gem, true);
        menu.AddOnhookItem(content, content->Position(),
                           item.pices().capcfgid() != 0 ? MenuMgr::CaptainPieceItem : MenuMgr::ShipPieceItem, 0, false,
                           1);
        return;
    case Msg::SignItem::Gold:
        menu.SetGem(gem, true);
        menu.AnimationGetGold(card, false);
        return;
    case Msg::SignItem::Gem:
        // The balance passed in already holds the prize, so the counter starts without it: 130
        // gems after winning 30 are first shown as 100, and the flight follows.
        menu.SetGem(gem - item.num(), true);
        menu.AnimationGetDiamond(card, item.num(), false);
        return;
    case Msg::SignItem::CrewToken:
        menu.SetGem(gem, true);
        menu.AddOnhookItem(content, content->Position(), MenuMgr::CrewTokenItem, 0, false, 1);
        return;
    default:
        return;
    }
}
