/*
 * Places names, speech, emojis and hit numbers over the ships of a battle. `AddFleet` makes the
 * widgets for names and speech, later calls fill them as hits and messages come in, and
 * `OnAfterFrame` moves them. In every second frame `PlaceAll` takes one sighting of each ship,
 * places its widgets by it and gathers those in view with their distances. From these it hides
 * crowded names and stacks the speech. In the frames between, names are only checked against the
 * panels.
 */
#include "ui/battle/ships/ShipMarkers.h"

#include "battle/flow/PVPMgr.h"
#include "battle/modes/star/PVPMgrStar.h"
#include "battle/pve/boss/Boss.h"
#include "data/LanguagesTool.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Rect.h"
#include "ui/battle/OwnShipWidget.h"
#include "ui/battle/chat/BattleChatTextContentUI.h"
#include "ui/battle/chat/EmojiUI.h"
#include "ui/battle/chat/QuickChat.h"
#include "ui/battle/ships/HitTipsUI.h"
#include "ui/battle/ships/OverShipLabels.h"
#include "ui/battle/ships/ShipUIControl.h"
#include "ui/widgets/BubbleUI.h"

REGISTER(ShipMarkers);

namespace {

constexpr int FramesPerUpdate = 2;

/// An overhead widget has the plain scale at the plain distance, and shrinks faster within it.
constexpr float PlainScale = 0.1f;
constexpr float PlainDistance = 60;
constexpr float NearSlack = 10;
/// One that is this close to the camera is faint.
constexpr float FadeDistance = 30;
constexpr float FaintAlpha = 0.2f;
/// One that lies under a nearer one's, or under a panel of the screen, is not drawn.
constexpr float HiddenAlpha = 0;

/// From a ship's captain up to its bubble.
const Vec3 Diff(0, 4.5f, 0);
/// From the own ship.
constexpr float Earshot = 600;

// The scale is 0.8 at a distance of 125, and stays at 0.6 from about 167 on.
float SpeechScale(float distance) {
    constexpr float FullSizeWithin = 100;
    constexpr float Smallest = 0.6f;
    return distance <= FullSizeWithin ? 1 : std::max(FullSizeWithin / distance, Smallest);
}

const Node& BossTopPoint() {
    return *Boss::Ins->GetNode()->Find("ShipTopPoint");
}

void PutAt(const Component& widget, Vec2 screenPoint) {
    widget.Get<Rect>()->SetWorldPosition(Vec3(screenPoint, 0));
}

} // namespace

// Has to run before a phrase or an emoji arrives, as it supplies the ticker and the widgets for
// them. Only the own team's ships get a bubble, so `ShowPhrase` drops the phrases of the others,
// while their emojis are shown.
void ShipMarkers::AddFleet(const Ref<BattleChatTextContentUI>& ticker) {
    chatTicker = ticker;
    RefreshWidgets({});
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        if (ship->Team() == Battle::MyTeam()) {
            bubbleUIs[id] = Bubble->Instantiate<BubbleUI>(Speech);
        }
        Emojis[id] = Emoji->Instantiate<EmojiUI>(Speech);
    }
}

void ShipMarkers::AddWidget(const Ref<ShipControl>& ship) {
    Ref<ShipUIControl>& widget = shipUIs[ship->Id()];
    // The widget hangs on a node of its ship, so another ship under the same id needs a new one. A
    // widget that still fits is kept, which lets `RefreshWidgets` run over the whole fleet again.
    if (!widget || widget->SC != ship) {
        widget = ShipUI->Instantiate<ShipUIControl>(ship->Nodes.ShipTopPoint);
        widget->SC = ship;
        if (const Ref<PVPMgrStar> starMode = PVPMgrStar::Current()) {
            widget->AddStarUI(starMode->StartModeUIP->Instantiate());
        }
    }
}

void ShipMarkers::RefreshWidgets(const std::vector<int64_t>& dropped) {
    for (const int64_t id : dropped) {
        if (const Ref<ShipUIControl> widget = shipUIs.ValueOr(id)) {
            widget->GetNode()->Destroy();
        }
        shipUIs.erase(id);
    }
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        if (ship && !ship->IsOwn()) {
            AddWidget(ship);
        }
    }
}

void ShipMarkers::ShowHit(int64_t playerId, int damage, bool isCrit) {
    if (const Ref<ShipControl> ship = PVPMgr::Ins->FindShip(playerId)) {
        // The lookup makes an empty entry for a player's first hit, and `ShowNumber` fills it
        // through the reference.
        ShowNumber(HitTipsUIs[playerId], *ship->Nodes.ShipTopPoint, damage, isCrit);
    }
}

void ShipMarkers::ShowBossHit(int damage, bool isCrit) {
    ShowNumber(HitBossTipsUi, BossTopPoint(), damage, isCrit);
}

void ShipMarkers::ShowNumber(Ref<HitTipsUI>& number, const Node& topPoint, int damage, bool isCrit) {
    const Vec3 top = Camera::Main()->WorldToScreen(topPoint.Position());
    // A point behind the camera has no true place on the screen, so the hit is left out and not
    // counted either.
    if (top.z <= 0) {
        return;
    }
    if (!number) {
        number = HitTipsItem->Instantiate<HitTipsUI>(GetNode());
    }
    number->Show(damage, top, isCrit);
}

void ShipMarkers::ShowPhrase(int64_t playerId, int index, float dur) {
    const Ref<BubbleUI> bubble = bubbleUIs.ValueOr(playerId);
    if (!bubble || !QuickChat::IsPhrase(index)) {
        return;
    }
    const std::string phrase = QuickChat::Phrase(index);
    // The ticker gets its line inside `Announce` even when the answer is no, so a phrase from afar
    // can be read there without a bubble.
    if (Announce(playerId, LanguagesTool::Compose(phrase), 0)) {
        // `AddFleet` gives an emoji to every ship that it gives a bubble, so this entry exists. A
        // ship shows either its phrase or its emoji, and the newer one wins.
        Emojis.at(playerId)->Hide();
        bubble->SetStr(phrase);
        bubble->Show(dur);
    }
}

void ShipMarkers::ShowEmoji(int64_t playerId, int index, float dur) {
    const Ref<EmojiUI> emoji = Emojis.ValueOr(playerId);
    if (!emoji || !QuickChat::IsEmoji(index) || !Announce(playerId, {}, index)) {
        return;
    }
    emoji->Show(index, dur);
    if (const Ref<BubbleUI> bubble = bubbleUIs.ValueOr(playerId)) {
        bubble->Hide();
    }
}

// Writes the line to the ticker whenever both ships are found, and tells whether the sender is
// afloat and near enough to show it over his ship as well.
bool ShipMarkers::Announce(int64_t playerId, const std::string& words, int emoji) {
    const Ref<ShipControl> sender = PVPMgr::Ins->FindShip(playerId);
    const Ref<ShipControl> own = OwnShip();
    if (!sender || !own) {
        return false;
    }
    const std::string name = fmt::format("<color={}>{}:</color>", sender->IsEnemyOf(*own) ? "#FF2C2C" : "#46C8FF",
                                         Markup::Literal(sender->Info()->Name));
    chatTicker->AddChatText({name, words, QuickChat::IsEmoji(emoji) ? QuickChat::Emoji(emoji) : nullptr});
    return !sender->Die && Distance(sender->Position(), own->Position()) <= Earshot;
}

// The scale is 0.1 at a distance of 60 and 0.2 at 240. As the widget stands in the world, the view
// makes it four times smaller there, so it looks half as large. At 15 the root gives 0.5 and the
// nearness 25/70, which makes about 0.018.
float ShipMarkers::WidgetScale(float distance) {
    const float nearness = std::min((distance + NearSlack) / (PlainDistance + NearSlack), 1.0f);
    return PlainScale * std::sqrt(distance / PlainDistance) * nearness;
}

void ShipMarkers::OnAfterFrame() {
    if (Battle::IsOver()) {
        // Nothing is placed any more once the battle is over, but in a chapter the names of ships
        // that have sunk must still go.
        if (Battle::IsChapter()) {
            HideWidgetsOfSunk();
        }
        return;
    }
    Count = (Count + 1) % FramesPerUpdate;
    const Ref<Camera> camera = Camera::Main();
    if (camera && Count == 0) {
        PlaceAll(*camera);
    } else {
        // Between the placings the view still turns, and may bring a name under a panel.
        HideWidgetsUnderPanels();
    }
}

void ShipMarkers::PlaceAll(const Camera& camera) {
    speechInView.clear();
    widgetsInView.clear();
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        if (!ship) {
            continue;
        }
        const Sighting seen{*ship, Distance(camera.GetNode()->Position(), ship->Position()),
                            camera.WorldToScreen(ship->Nodes.ShipTopPoint->Position())};
        if (const auto widget = shipUIs.ValueOr(id)) {
            PlaceWidget(*widget, seen, camera);
            // Read after `PlaceWidget`, which has just decided whether the name is on.
            if (widget->GetNode()->Active()) {
                widgetsInView.emplace_back(seen.Distance, widget.Get());
            }
        }
        if (const auto bubble = bubbleUIs.ValueOr(id); bubble && PlaceBubble(*bubble, seen, camera)) {
            speechInView.emplace_back(seen.Distance, bubble->GetNode());
        }
        if (const auto emoji = Emojis.ValueOr(id); emoji && PlaceEmoji(*emoji, seen)) {
            speechInView.emplace_back(seen.Distance, emoji->GetNode());
        }
        if (const auto number = HitTipsUIs.ValueOr(id)) {
            PlaceHit(*number, seen.Top, ship->Die);
        }
    }
    if (HitBossTipsUi && Boss::Ins) {
        PlaceHit(*HitBossTipsUi, camera.WorldToScreen(BossTopPoint().Position()), Boss::Ins->Die);
    }
    // Has to follow the placing, which sets each visible name's alpha anew and would undo the
    // hiding. That is also how a hidden name comes back once nothing covers it.
    ClearCrowdedWidgets();
    // Farthest first, as each one moved to the front covers those before it. Of bubbles at 300,
    // 120 and 40, the one at 40 ends on top.
    std::ranges::sort(speechInView, std::greater(), &std::pair<float, Node*>::first);
    for (const auto& [distance, node] : speechInView) {
        node->MoveToFront();
    }
}

void ShipMarkers::PlaceWidget(ShipUIControl& widget, const Sighting& seen, const Camera& camera) {
    Node& node = *widget.GetNode();
    node.SetActive(!seen.Ship.Die && seen.Top.z > 0 && seen.Ship.Status.InvisibleDur == 0);
    if (node.Active()) {
        // Measured from the widget itself, since it can be much nearer to the camera than the
        // ship's position in `seen` is.
        widget.SetColorA(Distance(camera.GetNode()->Position(), node.Position()) <= FadeDistance ? FaintAlpha : 1);
        node.SetLocalScale(WidgetScale(seen.Distance));
        // Turned as the camera is, so that the name is seen upright and flat.
        node.SetRotation(camera.GetNode()->Rotation());
    }
}

bool ShipMarkers::PlaceBubble(BubbleUI& bubble, const Sighting& seen, const Camera& camera) {
    if (seen.Ship.Die) {
        bubble.Hide();
        return false;
    }
    // Above the captain, unlike the other widgets, which go by the ship's top. The depth is
    // therefore tested anew for this point.
    const Vec3 point = camera.WorldToScreen(seen.Ship.Nodes.CaptainPos->Position() + Diff);
    const bool isAhead = point.z > 0;
    // The bubble's own scale belongs to its animation, which runs on behind the camera.
    bubble.GetNode()->Find("Bg")->SetLocalScale(isAhead ? SpeechScale(seen.Distance) : 0);
    if (isAhead) {
        PutAt(bubble, point);
    }
    // At a scale of 0 the bubble is not to be seen, so it takes no part in the stacking.
    return isAhead && bubble.GetNode()->LocalScale().x > 0;
}

bool ShipMarkers::PlaceEmoji(EmojiUI& emoji, const Sighting& seen) {
    if (seen.Ship.Die) {
        emoji.Hide();
    }
    const bool isSeen = emoji.IsShow() && seen.Top.z > 0;
    emoji.GetNode()->SetActive(isSeen);
    if (isSeen) {
        PutAt(emoji, seen.Top);
        emoji.GetNode()->SetLocalScale(SpeechScale(seen.Distance));
    }
    return isSeen;
}

void ShipMarkers::PlaceHit(HitTipsUI& number, Vec3 top, bool isSunk) {
    if (!number.GetNode()->Active()) {
        return;
    }
    if (top.z <= 0) {
        number.Hide();
    } else if (!isSunk) {
        // The number of a sunk ship plays out where it last stood and does not follow the wreck.
        number.Follow(top);
    }
}

void ShipMarkers::ClearCrowdedWidgets() {
    std::ranges::sort(widgetsInView, std::less(), &std::pair<float, ShipUIControl*>::first);
    for (auto farther = widgetsInView.begin(); farther != widgetsInView.end(); ++farther) {
        ShipUIControl& widget = *farther->second;
        // With the nearest first, the names before this one are settled already. Only fully drawn
        // ones count: if B lies under A, and C only under B, then B is hidden and C stays. A faint
        // name hides nothing.
        const bool isUnderANearer = std::any_of(widgetsInView.begin(), farther, [&](const auto& nearer) {
            return nearer.second->GetColorA() == 1 && widget.Overlaps(*nearer.second);
        });
        if (isUnderANearer || OverShipLabels::AnyCovers(widget.ScreenArea())) {
            widget.SetColorA(HiddenAlpha);
        }
    }
}

void ShipMarkers::HideWidgetsUnderPanels() {
    for (const auto& [id, widget] : shipUIs) {
        if (widget && widget->GetNode()->ActiveInScene() && OverShipLabels::AnyCovers(widget->ScreenArea())) {
            // This only hides. A name that has come clear of the panel waits for the next
            // `PlaceAll`.
            widget->SetColorA(HiddenAlpha);
        }
    }
}

void ShipMarkers::HideWidgetsOfSunk() {
    for (const auto& [id, widget] : shipUIs) {
        if (widget && widget->SC->Die) {
            widget->GetNode()->SetActive(false);
        }
    }
}

bool ShipMarkers::Covers(const Bounds& screenArea) const {
    return std::ranges::any_of(shipUIs, [&](const auto& entry) {
        const Ref<ShipUIControl>& widget = entry.second;
        // A widget that is switched off still has an area, so it is ruled out before that is asked
        // for.
        return widget && widget->GetNode()->ActiveInScene() && widget->Covers(screenArea);
    });
}
