/*
 * Fills the dialog with a ship's old statistics and counts them up to the new ones. An init method
 * writes the old values into the texts and keeps the new ones in NewValues; BeginLvUpAnim reads
 * the start of each count back from those texts, so an init has to come first. The last pulse
 * leads to EndAnim, which fades the dialog and destroys its node, and OnDestroy then runs
 * EndCallback.
 */
#include "ui/fleet/ships/ShipLvUpMgr.h"

#include "assets/Resources.h"
#include "config/CfgMgr.h"
#include "data/records/MyShip.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Math.h"
#include "engine/core/strings/Parse.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/fleet/shipyard/ShipItemUI.h"
#include "ui/menu/level_up/LvUpAnimMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ShipModules.h"

REGISTER(ShipLvUpMgr);

namespace {

constexpr float Stagger = 0.25f;
constexpr float CountSeconds = 0.35f;
constexpr float PulseSeconds = 0.2f;
constexpr float FadeDelay = 0.6f;
constexpr float FadeSeconds = 0.15f;
constexpr Vec3 BadgeOffset{-70, 0, 0};

} // namespace

void ShipLvUpMgr::ShowShip(const MyShip& ship) {
    const auto row = CfgMgr::GetRecordById<Config::ships>(ship.CfgId);
    if (MenuMgr::Ins) {
        Icon->SetSprite(MenuMgr::Ins->GetShipSpr(ship.CfgId - 1));
    }
    SubIcon->SetSprite(ShipModules::SubWeaponIcon(*row));
    for (const auto& bg : Bgs) {
        // Quality counts from 1 and the list from 0, so with four sprites quality 2 takes entry 1
        // and quality 6 is held at entry 3.
        bg->SetSprite(BgSprs.at(std::clamp(row->quality(), 1, static_cast<int>(BgSprs.size())) - 1));
    }
}

void ShipLvUpMgr::InitByLvUp(const MyShip& ship, int newLv, Callback<> cb) {
    EndCallback = std::move(cb);
    NewLv = newLv;
    ShowShip(ship);
    for (const ShipPart part : Rules::AllShipParts) {
        const int index = static_cast<int>(part) - 1;
        const bool active = ShipModules::IsActive(ship, part);
        NewValues.at(index) = ShipModules::At(ship.CfgId, part, newLv, ship.Grade, active);
        // The record's grade and the module's flag are the same on both sides, so the count shows
        // the gain of the level alone.
        Values.at(index)->SetText(std::to_string(ShipModules::At(ship.CfgId, part, newLv - 1, ship.Grade, active)));
    }
}

void ShipLvUpMgr::InitByGradeUp(const MyShip& ship, int newGrade, Callback<> cb) {
    EndCallback = std::move(cb);
    ShowShip(ship);
    for (const ShipPart part : Rules::AllShipParts) {
        const int index = static_cast<int>(part) - 1;
        // The new grade is read without the active share and the old one with it: the count runs
        // from the finished modules of the last grade to the bare value of the next.
        NewValues.at(index) = ShipModules::At(ship.CfgId, part, ship.Lv, newGrade, false);
        Values.at(index)->SetText(std::to_string(ShipModules::At(ship.CfgId, part, ship.Lv, newGrade - 1, true)));
    }
}

void ShipLvUpMgr::Init(const Shared<Sprite>& SubSpr, const Shared<Sprite>& BgSpr, const ShipItemUI& item) {
    NewLv = item.ship->Lv;
    Icon->SetSprite(item.ShipIcon->GetSprite());
    SubIcon->SetSprite(SubSpr);
    for (const ShipPart part : Rules::AllShipParts) {
        const int index = static_cast<int>(part) - 1;
        const int shipId = item.ship->CfgId;
        NewValues.at(index) = ShipModules::OfLevel(shipId, part, NewLv);
        const int before = ShipModules::OfLevel(shipId, part, NewLv - 1);
        const float rate = CfgMgr::Settings<Config::game_config>()->module_up_rate();
        // The count starts part of the way up: with 100 before, 120 now and a rate of 0.5, the
        // text begins at 110.
        Values.at(index)->SetText(
            std::to_string(before + FloorToInt(rate * static_cast<float>(NewValues[index] - before))));
    }
    for (const auto& bg : Bgs) {
        bg->SetSprite(BgSpr);
    }
}

void ShipLvUpMgr::BeginLvUpAnim() {
    if (LvUpAnim) {
        LvUpAnim->Destroy();
    }
    LvUpAnim = Resources::Load("Scenes/LvUpAnimPanel")->Instantiate(GetNode());
    LvUpAnim->Get<LvUpAnimMgr>()->NewLv(NewLv);
    LvUpAnim->SetLocalPosition(Icon->GetNode()->LocalPosition() + BadgeOffset);
    Start(IPlayerSound());
    for (int index = 0; index < std::ssize(Values); ++index) {
        const Ref<Text> value = Values[index];
        const float delay = static_cast<float>(index) * Stagger;
        // A text that holds no whole number counts from 0.
        const auto from = static_cast<float>(TryParse<int>(value->GetText()).value_or(0));
        const auto to = static_cast<float>(NewValues.at(index));
        Tween::Number(value, from, to, CountSeconds, [value](float shown) {
            value->SetText(std::to_string(RoundToInt(shown)));
        }).SetDelay(delay);
        auto pulse = Tween::Sequence(value->GetNode())
                         .Then(Tween::Scale(value->GetNode(), 1.3f, PulseSeconds))
                         .Then(Tween::Scale(value->GetNode(), 1, PulseSeconds))
                         .SetDelay(delay);
        // The fourth pulse starts at 0.75 s and lasts 0.4 s, while its count takes 0.35 s, so the
        // numbers are done when EndAnim begins.
        if (index + 1 == std::ssize(Values)) {
            pulse.OnComplete(this, &ShipLvUpMgr::EndAnim);
        }
    }
}

// Ticks at the same interval as the counts in BeginLvUpAnim, so that a sound falls on the start of
// each.
Task<> ShipLvUpMgr::IPlayerSound() {
    for (int tick = 0; tick < 4; ++tick) {
        Audio::Play("NumChanged");
        co_await Seconds(Stagger);
    }
}

void ShipLvUpMgr::EndAnim() {
    const Ref<AlphaGroup> alpha = Get<AlphaGroup>();
    Tween::Number(this, alpha->Alpha, 0, FadeSeconds, [alpha](float shown) { alpha->Alpha = shown; })
        .SetDelay(FadeDelay)
        .OnComplete(this, [this] { GetNode()->Destroy(); });
}

// The tweens hold the texts and this component, so they are killed before the callback. It runs
// here rather than after the fade, so a dialog destroyed early still releases the screen that
// waits for it; the flag keeps it to one run.
void ShipLvUpMgr::OnDestroy() {
    for (const auto& value : Values) {
        Tween::KillOf(value);
        Tween::KillOf(value->GetNode());
    }
    Tween::KillOf(this);
    if (!ended) {
        ended = true;
        EndCallback();
    }
}
