/*
 * Shows the tiers of the `top_up` table with their rewards and lets the player claim those
 * reached. Init builds the reward items once and ends in CheckState, which the top-up presence can
 * also call later to redraw the buttons. A click on a reached tier asks the server for the reward
 * and then adds it to the local player; other clicks lead to the token shop. A table row, its view
 * in Items and its claimed flag share one index, and the tier's id is that index plus one.
 */
#include "ui/activities/topup/TopUpMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/ServerValues.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "ui/activities/ActivityPanelDialog.h"
#include "ui/activities/signin/SignRewardIcons.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(TopUpMgr);

namespace {

/// The kinds of `top_up`.
enum Kind { Gems = 1, Gold, Skin = 4, CrewTokens, SkinTokens = 10 };

// A tier beyond the end of the list counts as unclaimed, so an empty or short list is no error.
bool IsClaimed(int tier) {
    return tier < std::ssize(GameData::TopUpHasReceivedState) && GameData::TopUpHasReceivedState[tier];
}

// Climbs from the panel itself to the root; null means that no dialog holds the panel.
Ref<ActivityPanelDialog> HostingDialog(Node& panel) {
    for (Node* node = &panel; node != nullptr; node = node->Parent().Get()) {
        if (const Ref<ActivityPanelDialog> dialog = node->Get<ActivityPanelDialog>()) {
            return dialog;
        }
    }
    return nullptr;
}

} // namespace

void TopUpMgr::OnCreate() {
    Ins = this;
    Presence::TopUp.Enter(this);
    Presence::TopUp.CheckState.Join(this, &TopUpMgr::CheckState);
}

// The activity centre initialises its panel itself; the dialog's panel does so here.
void TopUpMgr::OnStart() {
    // A second Init would put another reward item into each ItemPos.
    if (!isInitialised) {
        Init(static_cast<bool>(HostingDialog(*GetNode())));
    }
}

void TopUpMgr::OnDestroy() {
    Ins = nullptr;
}

void TopUpMgr::Init(bool isDialog) {
    isInitialised = true;
    const auto& tiers = CfgMgr::GetTable<Config::top_up>()->records();
    for (int i = 0; i < std::ssize(tiers) && i < std::ssize(Items); ++i) {
        const auto& tier = tiers[i];
        const Ref<Node> bg = Items[i]->Find("Bg");
        const Ref<Node> extra = bg->Find("TopUpExtraGemItem");
        extra->SetActive(tier.reward_gem() > 0);
        extra->Find<Text>("Num")->SetText("×" + std::to_string(tier.reward_gem()));
        // The kinds are 1, 2, 4, 5 and 10. A type_id of 3 finds no template and leaves ItemPos
        // empty, and a claim then gives nothing but the extra gems.
        const std::map<int, Ref<Node>> templates{{Gems, GemItem},
                                                 {Gold, GoldItem},
                                                 {Skin, ShipSkinItem},
                                                 {CrewTokens, CrewTokenItem},
                                                 {SkinTokens, SkinTokenItem}};
        if (const auto found = templates.find(tier.type_id()); found != templates.end()) {
            const Ref<Node> item = found->second->Instantiate(bg->Find("ItemPos"));
            item->SetActive(true);
            item->SetLocalPosition(Vec3(0));
            item->Find<Text>("Text")->SetText("×" + std::to_string(tier.num()));
            if (tier.type_id() == Skin) {
                SignRewardIcons::ShowSkin(item, tier.reward_id());
                NeedHideM = item->Find<Image>("Icon");
            }
        }
        bg->Find("TokenBg")->Find<Text>("Num")->SetText(std::to_string(tier.token()));
    }
    // The emptiness test comes first because the last index of an empty table would be out of
    // range. The icon is active only if this holds, so the read of the last tier below is covered
    // too.
    const bool lastIsSkin = !tiers.empty() && tiers[tiers.size() - 1].type_id() == Skin;
    if (const Ref<Node> icon = GetNode()->Find("Icon")) {
        icon->SetActive(isDialog && lastIsSkin);
        if (icon->Active()) {
            SignRewardIcons::ShowSkin(icon, tiers[tiers.size() - 1].reward_id());
        }
    }
    Des->UpdateParams({Markup::Literal(GameData::TopUpTimeStr)});
    HasChargeText->UpdateValue("[[has_charge_token]]");
    CheckState();
}

// Changes go one way: a tier neither claimed nor reached keeps the look it has. With 300 tokens
// bought and tiers at 100, 300 and 500, the first claimed, the first shows its completed icon, the
// second offers the claim and the third is left alone.
void TopUpMgr::CheckState() {
    HasChargeNum->SetText(std::to_string(GameData::TopUpHasChargeToken));
    const auto& tiers = CfgMgr::GetTable<Config::top_up>()->records();
    for (int i = 0; i < std::ssize(tiers) && i < std::ssize(Items); ++i) {
        const Ref<Node> button = Items[i]->Find("Bg")->Find("Btn");
        // Tested first, since a claimed tier has normally been reached as well and would otherwise
        // offer its claim again.
        if (IsClaimed(i)) {
            Items[i]->Find("CompletedIcon")->SetActive(true);
            button->SetActive(false);
        } else if (GameData::TopUpHasChargeToken >= tiers[i].token()) {
            button->Get<Image>()->SetSprite(BtnBg2Spr);
            button->Find<LanguageLabel>("Text")->UpdateValue("[[receive]]");
        }
    }
}

void TopUpMgr::OnClick(int id) {
    Audio::Play(SoundMgr::ButtonOn);
    const auto tier = CfgMgr::GetRecordById<Config::top_up>(id);
    // The same comparison as in CheckState, so a button that offers the claim does claim. An id
    // without a record goes on to the shop.
    if (tier && GameData::TopUpHasChargeToken >= tier->token()) {
        Start(IReceive(id), "IReceive");
        return;
    }
    if (const Ref<ActivityPanelDialog> dialog = HostingDialog(*GetNode())) {
        dialog->NeedCheck = false;
    }
    MenuMgr::Ins->ToTokenShop();
}

Task<> TopUpMgr::IReceive(int id) {
    bool isGranted = false;
    {
        // The inner scope ends the loading guard with the answer, before the animations and tips
        // begin.
        const LoadingGuard loading;
        isGranted = co_await MainClient::Ins->ReceiveTopUpReward(id);
    }
    const auto tier = CfgMgr::GetRecordById<Config::top_up>(id);
    if (isGranted && tier && id - 1 < std::ssize(Items)) {
        if (id - 1 < std::ssize(GameData::TopUpHasReceivedState)) {
            // Set before the closing CheckState, which reads it to swap the button for the
            // completed icon.
            GameData::TopUpHasReceivedState[id - 1] = true;
        }
        MyPlayer& player = *GameData::MyPlayerInfo;
        const Ref<Node> view = Items[id - 1];
        const Ref<Node> item = view->Find("Bg")->Find("ItemPos");
        switch (tier->type_id()) {
        case Gems:
            Increase(player.gem, tier->num());
            MenuMgr::Ins->AnimationGetDiamond(item, 0, false);
            break;
        case Gold:
            Increase(player.gold, tier->num());
            MenuMgr::Ins->AnimationGetGold(view, false);
            break;
        case Skin:
            // A skin is marked as owned and new instead of being counted; one missing from the
            // list is passed over, and the tip still appears.
            if (const auto skin = GameData::AllShipSkins.ValueOr(tier->reward_id())) {
                skin->set_own(true);
                skin->set_isnew(true);
            }
            MenuMgr::Ins->ShowTips("[[receive_success]]");
            break;
        case CrewTokens:
            Increase(player.crewToken, tier->num());
            MenuMgr::Ins->ShowTips("[[receive_success]]");
            break;
        case SkinTokens:
            Increase(player.skinToken, tier->num());
            MenuMgr::Ins->ShowTips("[[receive_success]]");
            break;
        default:
            break;
        }
        // Comes on top of the main reward: a gem tier with num 100 and reward_gem 20 adds 120 in
        // two steps, each with its own animation.
        if (tier->reward_gem() > 0) {
            Increase(player.gem, tier->reward_gem());
            MenuMgr::Ins->AnimationGetDiamond(view->Find("Bg")->Find("TopUpExtraGemItem"), 0, false);
        }
    }
    CheckState();
}

// Takes the material off the skin icon that Init kept; without a skin tier there is nothing to do.
void TopUpMgr::HideM() {
    if (NeedHideM) {
        NeedHideM->SetMaterial(nullptr);
    }
}
