#include "ui/economy/shop/ShopSceneMgr.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/scene/Templates.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/LoadingUI.h"
#include "ui/economy/IapMediater.h"
#include "ui/economy/gifts/FreeGifts.h"
#include "ui/economy/holiday/HolidayPromotionPanelUI.h"
#include "ui/economy/promotions/PromotionBoxDialog.h"
#include "ui/economy/promotions/PromotionPanelUI.h"
#include "ui/economy/purchases/SubscribePanelUI.h"
#include "ui/economy/shop/ChestPanelUI.h"
#include "ui/economy/shop/PartsPanelUI.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(ShopSceneMgr);

namespace {

constexpr float ScrollSeconds = 0.3f;
constexpr float FadeSeconds = 0.3f;
/// As the template's column has it.
constexpr float PanelGap = 50;
/// A refresh whose answer still names a past time is asked again after this pause, not every frame.
constexpr float RefreshPause = 3;

/// What was bought here shows on the fleet's screens and the top-up panel that wait behind the shop.
void RefreshScreensBehind() {
    Presence::ShipsDetail.NeedRefreshLeft.Raise();
    Presence::ShipsView.Refresh.Raise();
    Presence::Captains.Refresh.Raise();
    Presence::TopUp.CheckState.Raise();
}

/// The panels of the currencies and the memberships, whose templates come with the purchases, in the order of their
/// indexes.
constexpr std::array<std::pair<ShopSceneMgr::Panel, std::string_view>, 5> CurrencyPanels = {{
    {ShopSceneMgr::Gold, "Scenes/ShopGoldPanel"},
    {ShopSceneMgr::Diamonds, "Scenes/ShopDiamondPanel"},
    {ShopSceneMgr::Tokens, "Scenes/ShopTokenPanel"},
    {ShopSceneMgr::Vip, "Scenes/ShopVipPanel"},
    {ShopSceneMgr::Subscribe, "Scenes/ShopSubscribePanel"},
}};

/// The card and the subscription are offered only where this build sells them.
bool IsOffered(ShopSceneMgr::Panel kind) {
    switch (kind) {
    case ShopSceneMgr::Diamonds:
        return GameConfig::ShowDiamond;
    case ShopSceneMgr::Vip:
        return GameConfig::ShowVip;
    case ShopSceneMgr::Subscribe:
        return GameConfig::ShowSubscribe;
    default:
        return true;
    }
}

} // namespace

void ShopSceneMgr::OnCreate() {
    CheckDot();
    if (DiamondTab) {
        DiamondTab->SetActive(GameConfig::ShowDiamond);
    }
    if (VipTab) {
        VipTab->SetActive(GameConfig::ShowVip);
    }
    if (SubscribeTab) {
        SubscribeTab->SetActive(GameConfig::ShowSubscribe);
    }
    MenuMgr::Ins->SubscribeChanged.Join(this, &ShopSceneMgr::RefreshSubscribe);
    OtherLayer = nullptr;
    for (const Ref<Node>& panel : MenuMgr::Ins->OtherLayer->Children()) {
        if (panel != GetNode()) {
            OtherLayer = panel;
            OtherLayerVisible = panel->Active();
            panel->SetActive(false);
        }
    }
    Audio::Stop(SoundMgr::TavernSound);
    Audio::Stop(SoundMgr::DockSound);
    MenuMgr::Ins->PCam->GetNode()->SetActive(true);
}

void ShopSceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &ShopSceneMgr::BackMain});
    MenuMgr::Ins->SetSomethingVisible(false);
    if (!RmainingC.Running()) {
        RmainingC = Start(IRemainig());
    }
    GameData::OpenBoxType = GameData::TOpenBoxType_Menu;
}

// The lit tab follows the panel in view, however it came there.
void ShopSceneMgr::OnFrame() {
    if (Items.empty()) {
        return;
    }
    Panel lit = ShownPanel();
    // The last panels may never reach the top: at the end of the scroll, the one asked for is lit.
    const bool atEnd = Scroll->Offset().y >= Scroll->Range().y - 1;
    if (atEnd && chosen > lit && Find(chosen)) {
        lit = chosen;
    }
    const int tab = std::max(lit - 1, 0);
    if (Tabs->Selected() != tab) {
        Tabs->Show(tab);
    }
}

ShopSceneMgr::Panel ShopSceneMgr::ShownPanel() const {
    constexpr float Reach = PanelGap;
    float top = 0;
    Panel shown = Items.front().Kind;
    for (const Listed& item : Items) {
        if (top > Scroll->Offset().y + Reach) {
            break;
        }
        shown = item.Kind;
        top += item.Root->Get<Rect>()->Size().y + PanelGap;
    }
    return shown;
}

void ShopSceneMgr::SetIndex(int index) {
    Ins = this;
    InitList(index);
}

void ShopSceneMgr::InitList(int index) {
    Start(IInitList(index));
}

Task<> ShopSceneMgr::IInitList(int index) {
    co_await NextFrame();
    Content->DestroyChildren();
    Items.clear();
    const bool isHolidayLive = HolidayPromotionPanelUI::HasLivePromotion();
    if (!isHolidayLive) {
        GameData::HolidayPromotionList.clear();
    }
    if (HolidayPanel && isHolidayLive) {
        Items.push_back({Promotion, HolidayPanel->Instantiate(Content)});
    } else if (PromotionPanelUI::HasLivePromotion()) {
        Items.push_back({Promotion, PromotionPanel->Instantiate(Content)});
    } else {
        GameData::ShopPromotionList.clear();
    }
    Items.push_back({Parts, PartsPanel->Instantiate(Content)});
    Items.push_back({Chests, ChestPanel->Instantiate(Content)});
    for (const auto& [kind, path] : CurrencyPanels) {
        if (IsOffered(kind) && Templates::Exists(path)) {
            Items.push_back({kind, Resources::Load(std::string(path))->Instantiate(Content)});
        }
    }
    co_await NextFrame();
    ScrollToPanel(index, false);
    // The list fades in; the fade dies with the content.
    const Ref<AlphaGroup> fade = Content->GetOrAdd<AlphaGroup>();
    fade->Alpha = 0;
    UiTween::Fade(fade, 1, FadeSeconds);
}

Ref<Node> ShopSceneMgr::Find(Panel kind) const {
    const auto found = std::ranges::find(Items, kind, &Listed::Kind);
    return found != Items.end() ? found->Root : nullptr;
}

void ShopSceneMgr::ChangeToIndex(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    ScrollToPanel(index, true);
}

void ShopSceneMgr::ScrollToPanel(int index, bool withAnimation) {
    chosen = static_cast<Panel>(index);
    // An absent panel stands for the next one that is listed, and the first one for the top.
    float offset = 0;
    for (const Listed& item : Items) {
        if (item.Kind >= index || index == Promotion) {
            break;
        }
        offset += item.Root->Get<Rect>()->Size().y + PanelGap;
    }
    Scroll->ScrollTo({0, offset}, withAnimation ? ScrollSeconds : 0);
}

void ShopSceneMgr::RefreshParts() {
    if (const Ref<Node> parts = Find(Parts)) {
        parts->Get<PartsPanelUI>()->Refresh();
    }
}

void ShopSceneMgr::RefreshChests() {
    if (const Ref<Node> chests = Find(Chests)) {
        chests->Get<ChestPanelUI>()->Refresh();
    }
}

void ShopSceneMgr::RefreshSubscribe() {
    if (const Ref<Node> panel = Find(Subscribe); panel && GameConfig::ShowSubscribe) {
        panel->Get<SubscribePanelUI>()->Check();
    }
}

void ShopSceneMgr::CheckDot() {
    const int process = GameData::MyPlayerInfo->giftProcess;
    const bool isGiftDue = process >= 1 && process <= FreeGifts::Boxes && FreeGifts::CanTake(process);
    FirstTabDot->SetActive(isGiftDue || GameData::HasUnseenShop());
}

Task<> ShopSceneMgr::IRemainig() {
    while (true) {
        const int remaining = GameData::GetNowTimeSpanSec(GameData::ShopRefreshTime);
        // The new day's stock waits for the chest being opened, but a preview of the old day's does not.
        if (remaining == 0 && MenuMgr::Ins->IsRevealing()) {
            ClosePromotionPreview();
        }
        if (remaining == 0 && !MenuMgr::Ins->IsRevealing()) {
            {
                const LoadingGuard loading;
                co_await MainClient::Ins->RefreshShop();
            }
            InitList(Promotion);
            CheckDot();
            ClosePromotionPreview();
            if (GameData::GetNowTimeSpanSec(GameData::ShopRefreshTime) == 0) {
                co_await Seconds(RefreshPause);
            }
            continue;
        }
        TimeStr = GameData::GetRemainingTime(remaining);
        CheckPromotionsOver();
        co_await NextFrame();
    }
}

// The carousel notices an ended offer only when it shows it, and a holiday sale keeps the day's promotions out of sight
// altogether: so the shop itself sees the last of them end, and lists its panels again without them.
void ShopSceneMgr::CheckPromotionsOver() {
    if (Items.empty() || GameData::ShopPromotionList.empty() || PromotionPanelUI::HasLivePromotion()) {
        return;
    }
    // An offer that is being paid for ends once its answer has come.
    const Ref<IapMediater> mediator = IapMediater::Instance();
    if ((mediator && mediator->IsPaying()) || MenuMgr::Ins->Loading->IsShown()) {
        return;
    }
    GameData::ShopPromotionList.clear();
    InitList(Parts);
}

void ShopSceneMgr::ClosePromotionPreview() {
    if (PromotionBoxDialog::Ins) {
        PromotionBoxDialog::Ins->GetNode()->Destroy();
    }
}

void ShopSceneMgr::BackMain() {
    GameData::SaveShopRefreshDay();
    Audio::Play(SoundMgr::ButtonOff);
    GetNode()->Destroy();
    if (MenuMgr::Ins) {
        MenuMgr::Ins->ChangeToMain(false);
        MenuMgr::Ins->CheckShopDot();
        MenuMgr::Ins->ReleaseShopMgr();
    }
    RefreshScreensBehind();
    if (OtherLayer && OtherLayerVisible) {
        OtherLayer->SetActive(true);
    }
}

void ShopSceneMgr::OnDestroy() {
    if (MenuMgr::Ins) {
        MenuMgr::Ins->SetSomethingVisible(true);
        MenuMgr::Ins->PCam->GetNode()->SetActive(false);
    }
}
