/*
 * Keeps a pointer on the escorted ship. Its picture follows `HuSongUI::ShownSpeed`, as the bar's
 * arrows do, and its colour tells whether the situation favours the viewer's team.
 */
#include "ui/battle/modes/Mode3ArrowUI.h"

#include "battle/modes/escort/Escort.h"
#include "battle/modes/escort/HuSongShipControl.h"
#include "battle/modes/escort/PVPMgrHuSong.h"
#include "data/GameConfig.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/battle/modes/HuSongUI.h"

REGISTER(Mode3ArrowUI);

namespace {

constexpr float Lift = 150;

Color ColorOf(int speed) {
    const BattleInfo& battle = *BattleInfo::Ins;
    // A ship that has made some way and is left alone counts for the raiders, though none of them
    // is near.
    const bool isAbandoned = battle.HuSongIn == InZone::Nobody && battle.HuSongProcess > 0;
    if (Battle::MyTeam() == (isAbandoned ? Escort::Raiders : battle.HuSongIn)) {
        return GameConfig::BlueColor;
    }
    // A ship that moves for the other side is red. One at rest, as when both teams are in the
    // zone, is white.
    return speed != 0 ? GameConfig::RedColor : Color::White;
}

} // namespace

void Mode3ArrowUI::OnAfterFrame() {
    const int speed = HuSongUI::ShownSpeed();
    const Shared<Sprite>& underWay = speed > 0 ? ForwardSpr : BackSpr;
    // `underWay` holds the picture for going back at speed 0 too, so a stop has to be tested here.
    Arrow->SetSprite(speed == 0 ? StopSpr : underWay);
    Bg->SetColor(ColorOf(speed));
    ArrImage->SetColor(Bg->GetColor());
    PointAt(PVPMgr::Ins->Get<PVPMgrHuSong>()->HuSongShip->GetNode()->Position(), Lift);
}
