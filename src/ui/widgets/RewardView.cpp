/*
 * Draws one reward into the images and texts of its template and answers a tap on it. Show keeps a
 * copy of the reward, from which the module badge and later the tap read, so it has to run before
 * them. SetPicture and SetFrame replace only what is drawn: the tap still names the stored reward,
 * and the next Show draws over them.
 */
#include "ui/widgets/RewardView.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/MenuServices.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/RewardLook.h"

REGISTER(RewardView);

void RewardView::Show(const Reward& shown) {
    reward = shown;
    Icon->SetSprite(RewardLook::Icon(reward));
    Frame->SetSprite(RewardLook::Frame(RewardLook::Quality(reward)));
    const std::string count = CountText(reward);
    Count->SetText(count);
    // For a count of 1 that has a text, ShowsCountOfOne decides; a count of 2 or more shows either
    // way.
    Count->GetNode()->SetActive(!count.empty() && (ShowsCountOfOne || reward.Count > 1));
    if (Name) {
        Name->UpdateValue(RewardLook::NameKey(reward));
    }
    ShowModule();
}

// Parts of one module say which; parts of a ship's every module, or of one drawn by chance, show the ship alone.
void RewardView::ShowModule() {
    if (!ModuleBadge) {
        return;
    }
    // Another kind, Module 0 or a ship that the tables lack leaves this null and switches the
    // badge off. The badge is set both ways, so that a view reused for another reward does not
    // keep the old one.
    const auto ship = reward.Kind == RewardKind::ShipModulePart && reward.Module != 0
                          ? CfgMgr::GetRecordById<Config::ships>(reward.Id)
                          : nullptr;
    ModuleBadge->GetNode()->SetActive(ship != nullptr);
    if (ship) {
        ModuleBadge->SetSprite(ShipResources::GetShipAttrBgSprByQ(ship->quality()));
        ModuleIcon->SetSprite(ShipResources::GetShipAttrSpr(reward.Module, ship->type(), ship->sub_batch()));
    }
}

void RewardView::SetPicture(const Shared<Sprite>& picture) {
    Icon->SetSprite(picture);
}

void RewardView::SetFrame(const Shared<Sprite>& frame) {
    Frame->SetSprite(frame);
}

std::string RewardView::CountText(const Reward& reward) {
    // Three skins give "×3" and one gives nothing, but one ship part gives "×1".
    const bool single = reward.Kind == RewardKind::ShipSkin || reward.Kind == RewardKind::AvatarBorder ||
                        reward.Kind == RewardKind::PassVip;
    if (reward.IsNone() || (single && reward.Count <= 1)) {
        return {};
    }
    // A count is the bare number, "×2140", as every other reward count of the game.
    return "×" + std::to_string(reward.Count);
}

void RewardView::OnTap() {
    // The screen's own answer replaces everything below, the button sound included.
    if (OnDetails) {
        OnDetails(reward);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    const std::string name = RewardLook::NameKey(reward);
    MenuServices* menu = MenuServices::Current();
    if (menu && !name.empty()) {
        menu->ShowTips(name);
    }
}
