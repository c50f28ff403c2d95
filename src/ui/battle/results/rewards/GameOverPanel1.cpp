/*
 * Plays the reveal of the rewards and runs the advert that adds gold to them. Show starts a clip
 * whose event calls ShowBox, which reveals the active items in a staggered row; the last of them
 * brings in the buttons, the diamonds and the ship. GameOver must have filled the panel by then,
 * because the reveal reads which items are active and what BoxQuality and HasExtraReward hold. The
 * advert runs from ReceiveExtraReward through the callbacks for loading and completion to the
 * claim, and IsLock holds the panel until the loading has ended.
 */
#include "ui/battle/results/rewards/GameOverPanel1.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "net/MainClient.h"
#include "platform/adverts/ADMorvane.h"
#include "ui/battle/results/Results.h"
#include "ui/battle/results/rewards/ShipExpUI.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/rules/RulesMgr.h"
#include "ui/menu/settings/AndroidPremissionDialogMgr.h"

REGISTER(GameOverPanel1);

namespace {

constexpr float ItemInterval = 0.15f;
constexpr float RevealSeconds = 0.35f;
constexpr float RevealStartScale = 0.7f;
constexpr float ButtonSeconds = 0.5f;
constexpr float CountSeconds = 0.8f;

// From this quality up, a chest is greeted with the better sound.
constexpr int FirstGoodQuality = 3;

const Spot MiddleLeft{{0, 0.5f}};

/// Grows and fades in something that has been holding its place unseen.
Tween Reveal(const Ref<Node>& item) {
    // Size and opacity follow the same share: halfway through, the item is at scale 0.85 and alpha
    // 0.5. The item must carry an AlphaGroup.
    return Tween::Number(item, 0, 1, RevealSeconds,
                         [item](float share) {
                             item->SetLocalScale(Lerp(RevealStartScale, 1.0f, share));
                             item->Get<AlphaGroup>()->Alpha = share;
                         })
        .SetEase(Ease::Linear);
}

Tween FadeIn(const Ref<AlphaGroup>& button) {
    // The button may be inactive until now, and it is made transparent at once so that it fades in
    // from nothing.
    button->GetNode()->SetActive(true);
    button->Alpha = 0;
    return UiTween::Fade(button, 1, ButtonSeconds).SetEase(Ease::Linear);
}

} // namespace

void GameOverPanel1::OnCreate() {
    GameOverStep::OnCreate();
    ADMorvane::ExplainPermissions.Join(this, &GameOverPanel1::ExplainPermissions);
}

void GameOverPanel1::Show() {
    // Stays set through the clip and the whole reveal, until ShowBtn has faded the button in.
    IsUIAnimationing = true;
    Anim->Play("GameOverUIAnim1");
}

void GameOverPanel1::Continue() {
    // A press is ignored while an advert is asked for or loading, since its callbacks still need
    // this panel.
    if (!IsLock()) {
        GameOverStep::Continue();
    }
}

void GameOverPanel1::ShowBox() {
    // Works on a copy, because Items must keep its length and order for the Item enum to index it.
    std::vector<Ref<Node>> earned = Items;
    std::erase_if(earned, [](const Ref<Node>& item) { return !item->Active(); });
    float delay = 0;
    // Each item starts 0.15 seconds after the one before, so three items wait 0, 0.15 and 0.3
    // seconds. A reveal lasts 0.35 seconds, so neighbours overlap. The last active item is told
    // that it is last, and its task goes on to the buttons.
    for (const Ref<Node>& item : earned) {
        Start(IShowBox(item, delay, item == earned.back()));
        delay += ItemInterval;
    }
}

void GameOverPanel1::ReceiveExtraReward() {
    // A second press while the first is under way would start a second request.
    if (IsLock()) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    if (MainClient::Ins) {
        // The kept handle makes IsLock true while the channel is being asked for; isAdvertLoading
        // carries the lock on from there.
        askingForAdvert = Start(IReceiveExtraRewardB());
    }
}

void GameOverPanel1::ShowBpScoreDes() {
    ShowRules("[[bp_score_des]]", {});
}

void GameOverPanel1::ShowDiamondItemDes() {
    ShowRules("[[diamond_item_rules]]", {std::to_string(DiamondLimit())});
}

Task<> GameOverPanel1::IShowBox(Ref<Node> item, float delayTime, bool isLast) {
    co_await Seconds(delayTime);
    // BoxQuality stays 0 unless FillChest found a chest to show, so the sound and the cheer need
    // both the right item and a real chest.
    if (item == Items.at(ChestItem) && BoxQuality > 0) {
        Audio::Play(BoxQuality >= FirstGoodQuality ? SoundMgr::GoodBox : SoundMgr::NormalBox);
        Cheer->SetActive(true);
    }
    co_await Reveal(item);
    if (isLast) {
        ShowBtn();
    }
}

void GameOverPanel1::ShowBtn() {
    FadeIn(Btn).OnComplete(this, [this] { IsUIAnimationing = false; });
    if (HasExtraReward && GameConfig::IsSupportAd) {
        FadeIn(AdBtn);
    }
    // Reveal changes only scale and opacity, so diamonds that FillDiamonds switched off stay
    // hidden.
    Reveal(DiamonItem);
    // FillPoints switches the ship off for an event match, and then there is no experience to
    // play.
    if (ShipBg->GetNode()->Active()) {
        Start(IShowShip());
    }
}

Task<> GameOverPanel1::IShowShip() {
    // The bar begins to move once the ship is fully visible, so that none of its progress is
    // missed.
    co_await Reveal(ShipBg->GetNode());
    ShipBg->AddExperience();
}

void GameOverPanel1::ShowRules(std::string_view rules, std::vector<std::string> params) {
    Audio::Play(SoundMgr::ButtonOn);
    const Ref<RulesMgr> dialog = Resources::Load("Scenes/RulesPanel")->Instantiate<RulesMgr>(GetNode());
    dialog->Init(rules, std::move(params));
    dialog->SetAlign(MiddleLeft);
}

Task<> GameOverPanel1::IReceiveExtraRewardB() {
    const auto channel = co_await MainClient::Ins->GetChestAdChannel(Msg::GetChestAdChannelR::BattleExtraReward);
    isAdvertLoading = true;
    ADMorvane& adverts = *ADMorvane::Instance();
    // Both callbacks are in place before the loading starts, so an early answer finds them. Each
    // is cleared when it fires.
    adverts.CompleteCallback = {this, &GameOverPanel1::AdCompleteCallback};
    adverts.LoadCallback = {this, &GameOverPanel1::AdLoadResult};
    adverts.LoadAd(channel.appid(), channel.adposid(), GetNode());
}

void GameOverPanel1::ExplainPermissions(const std::string& text, const Ref<Node>& parent, Callback<> goOn) {
    AndroidPremissionDialogMgr::Create(parent, text, std::move(goOn));
}

void GameOverPanel1::AdLoadResult(bool success) {
    isAdvertLoading = false;
    ADMorvane::Instance()->LoadCallback = {};
    if (!success) {
        TextTipsMgr::Create(GetNode(), "[[ad_loading_tips]]");
    }
}

void GameOverPanel1::AdCompleteCallback() {
    ADMorvane::Instance()->CompleteCallback = {};
    Start(IReceiveExtraRewardE());
}

Task<> GameOverPanel1::IReceiveExtraRewardE() {
    // A phone may well drop the link while an advert covers the game.
    co_await Until([] { return MainClient::Ins->Connected() && GameData::HasChannelLogin; });
    const int total = co_await MainClient::Ins->ReceiveAdExtraReward(RewardGold);
    // The button goes once the claim has been answered, which keeps the same reward from being
    // asked for again.
    AdBtn->GetNode()->SetActive(false);
    Audio::Play(SoundMgr::GoldChange);
    // Counts from the gold already shown up to the total that came back: with 40 earned and a
    // total of 100, the text runs from "+40" to "+100".
    Tween::Number(this, static_cast<float>(RewardGold), static_cast<float>(total), CountSeconds,
                  [this](float gold) { ClanBattleGemText->SetText(Results::Gain(RoundToInt(gold))); });
}
