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
    return Overlap(ScreenAreaOf(*HPS->Get<Rect>()), screenArea) ||
           Overlap(ScreenAreaOf(*Name->Get<Rect>()), screenArea);
}

Bounds ShipUIControl::ScreenArea() const {
    const Bounds bar = ScreenAreaOf(*HPS->Get<Rect>());
    const Bounds name = ScreenAreaOf(*Name->Get<Rect>());
    return {glm::min(bar.Min, name.Min), glm::max(bar.Max, name.Max)};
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
    StarPos->SetLocalScale(std::max(GetNode()->LocalScale().x / StarGrowsFrom, 1.0f));
    StarCnt->SetText(std::to_string(PVPMgrStar::Current()->playerStars.ValueOr(SC->Id())));
}
