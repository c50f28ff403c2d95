/*
 * Shows one event match as a picture, a name and a countdown, and keeps them current. RefreshState
 * fetches the match and redraws everything, and OnFrame calls it again only when the match has
 * settled or its open state has flipped. In the other frames just the countdown text changes.
 */
#include "ui/menu/match/ActiveMatchCardUI.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/ActiveMatchKind.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/ShipTitle.h"

REGISTER(ActiveMatchCardUI);

namespace {

void ShowSprite(Image& image, const Shared<Sprite>& sprite) {
    image.SetSprite(sprite);
    image.GetNode()->SetActive(static_cast<bool>(sprite));
}

} // namespace

void ActiveMatchCardUI::OnEnable() {
    RefreshState();
}

void ActiveMatchCardUI::OnFrame() {
    if (!CurMatchInfo) {
        return;
    }
    const DateTime now = DateTime::Now();
    const bool isOpenNow = CurMatchInfo->curEndTime > now;
    // The stored isOpen is what was last drawn, so a difference means that label, colour and
    // target time are out of date. A match past its settlementTime is fetched anew each frame
    // until another takes its place.
    if (CurMatchInfo->settlementTime <= now || isOpen != isOpenNow) {
        RefreshState();
    } else {
        ShowCountdown();
    }
}

void ActiveMatchCardUI::RefreshState() {
    CurMatchInfo = GameData::GetNeerActiveMatch();
    // IsLocked is read here and not in OnFrame, so a change to it shows at the next refresh.
    RemainingTime->GetNode()->Parent()->SetActive(CurMatchInfo && !IsLocked);
    ActiveMatchName->GetNode()->SetActive(static_cast<bool>(CurMatchInfo));
    ShowPicture();
    if (!CurMatchInfo) {
        return;
    }
    isOpen = CurMatchInfo->curEndTime > DateTime::Now();
    ActiveMatchName->Show(fmt::format("[[active_match_name{}]]", CurMatchInfo->type), {""});
    RemainingLabel->UpdateValue(isOpen ? "[[remaining_time]]" : "[[open_remaining]]");
    RemainingTime->SetColor(isOpen ? RemainingTimeColor2 : RemainingTimeColor1);
    ShowCountdown();
}

void ActiveMatchCardUI::ShowPicture() {
    const auto kind = CurMatchInfo ? static_cast<ActiveMatchKind>(CurMatchInfo->type) : ActiveMatchKind::None;
    Picture->SetSprite(kind == ActiveMatchKind::Fleet ? Btn4Bg2 : Btn4Bg1);
    // Everything optional is hidden first, so that nothing of the previous match stays when the
    // kind changes.
    ShipName->GetNode()->SetActive(false);
    ShowSprite(*Icon, nullptr);
    ShowSprite(*ModeIcon, nullptr);
    switch (kind) {
    case ActiveMatchKind::OneShip:
    case ActiveMatchKind::OneShipKillRace:
        ShowShip(CurMatchInfo->param);
        break;
    case ActiveMatchKind::Fleet:
        // The param counts from 1 and the sprites from 0. With 5 sprites, a param of 0 gives index
        // 0 and a param of 9 gives index 4. ModeSprs must not be empty.
        ShowSprite(*ModeIcon, ModeSprs.at(std::clamp(CurMatchInfo->param, 1, static_cast<int>(ModeSprs.size())) - 1));
        break;
    case ActiveMatchKind::LimitedClan:
        ShowSprite(*ModeIcon, ModeIcon6Spr);
        [[fallthrough]];
    case ActiveMatchKind::Clan:
        ShowSprite(*Icon, Icon2Spr);
        break;
    default:
        ShowSprite(*Icon, Icon1Spr);
        break;
    }
}

// For an unknown ship the name and icon stay hidden, as ShowPicture left them.
void ActiveMatchCardUI::ShowShip(int shipId) {
    if (const auto ship = CfgMgr::GetRecordById<Config::ships>(shipId)) {
        ShipName->GetNode()->SetActive(true);
        ShowShipTitle(*ShipName, *ship);
        ShowSprite(*Icon, ShipResources::GetShipSprById(shipId));
    }
}

// Needs a CurMatchInfo; both callers have checked it.
void ActiveMatchCardUI::ShowCountdown() {
    const DateTime until = isOpen ? CurMatchInfo->curEndTime : CurMatchInfo->nextBeginTime;
    RemainingTime->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(until)));
}
