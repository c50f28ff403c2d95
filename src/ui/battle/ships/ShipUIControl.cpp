/*
 * Draws what floats over one ship and tells which parts of the screen it fills. `OnStart` fills
 * the name, bar and colour from `SC`, which must be set by then; after each frame the bar, the
 * blessing icon and the stars follow the ship. The overlap questions are all answered from
 * `DrawnParts`.
 */
#include "ui/battle/ships/ShipUIControl.h"

#include "battle/modes/star/PVPMgrStar.h"
#include "battle/ship/ShipControl.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "ui/battle/ships/HPSlider.h"
#include "ui/battle/ships/ScreenArea.h"

REGISTER(ShipUIControl);

namespace {

/// On a widget that is larger than this, the star counter grows further.
constexpr float StarGrowsFrom = 0.3f;

} // namespace

bool ShipUIControl::Covers(const Bounds& screenArea) const {
    return std::ranges::any_of(DrawnParts(), [&](const Bounds& part) { return Overlap(part, screenArea); });
}

// Parts are compared pair by pair, so a widget that fits into the gap between this name and bar
// does not overlap it.
bool ShipUIControl::Overlaps(const ShipUIControl& other) const {
    return std::ranges::any_of(other.DrawnParts(), [this](const Bounds& part) { return Covers(part); });
}

Bounds ShipUIControl::ScreenArea() const {
    const std::vector<Bounds> parts = DrawnParts();
    // The bar and the name are listed in every mode, so there is a first part to start from.
    Bounds around = parts.front();
    for (const Bounds& part : parts) {
        around = {glm::min(around.Min, part.Min), glm::max(around.Max, part.Max)};
    }
    return around;
}

std::vector<Bounds> ShipUIControl::DrawnParts() const {
    std::vector<Bounds> parts{ScreenAreaOf(*HPS->Get<Rect>()), ScreenAreaOf(*Name->Get<Rect>())};
    if (StarCnt) {
        parts.push_back(ScreenAreaOf(*StarCnt->GetNode()->Parent()->Get<Rect>()));
    }
    return parts;
}

float ShipUIControl::GetColorA() const {
    return CG->Alpha;
}

void ShipUIControl::SetColorA(float a) {
    CG->Alpha = a;
}

void ShipUIControl::AddStarUI(const Ref<Node>& starUi) {
    starUi->SetParent(StarPos);
    StarCnt = starUi->Find<Text>("Text");
}

void ShipUIControl::OnStart() {
    Name->SetLiteral(SC->Info()->Name);
    HPS->Init(*SC);
    HPFront->SetSprite(SC->Team() == Battle::MyTeam() ? OtherBloodSpr2 : OtherBloodSpr1);
}

void ShipUIControl::OnAfterFrame() {
    BuffIcon->SetActive(SC->Status.BeBlessingDur > 0);
    HPS->Follow(*SC);
    if (StarCnt) {
        ShowStars();
    }
}

void ShipUIControl::ShowStars() {
    // The counter keeps scale 1 up to a widget scale of 0.3 and grows in step beyond it: 0.6 gives
    // 2, while 0.15 would give 0.5 and is held at 1.
    StarPos->SetLocalScale(std::max(GetNode()->LocalScale().x / StarGrowsFrom, 1.0f));
    StarCnt->SetText(std::to_string(PVPMgrStar::Current()->playerStars.ValueOr(SC->Id())));
}
