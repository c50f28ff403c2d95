/*
 * Moves the adventure map between two states: free, where it is dragged and glides on, and zoomed
 * onto an island, with that island's quest panel open. CurSelectedId is 0 when free, and
 * isAnimationing shuts out input during a change. ShowUIById zooms in and tells the panel to slide
 * in; the panel's Hide calls BackSmall, which zooms out or goes on to the next island. The fields
 * x and y carry the map's position for dragging, so a tween that moves the map must copy its end
 * back into them.
 */
#include "ui/activities/adventure/AdventureMapMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Time.h"
#include "engine/os/Window.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "rules/Quests.h"
#include "ui/activities/adventure/AdventureUIMgr.h"
#include "ui/activities/adventure/IslandBaseMgr.h"
#include "ui/common/TopInfoMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(AdventureMapMgr);

namespace {
constexpr float ZoomScale = 1.5f;
constexpr float ZoomSeconds = 0.3f;
constexpr float GlideToNextSeconds = 0.5f;
constexpr float NewIslandPanelDelay = 1.5f;
constexpr float MaxFlingX = 500;
constexpr float FlingUnits = 360;
constexpr float FlingLerpRate = 50;
constexpr float LeastDelta = 0.1f;
constexpr float LeastSpeed = 1;
constexpr int FishFrames = 5;
constexpr float FishStep = 3;
constexpr float FishFrameSeconds = 0.2f;
constexpr float FishRestSeconds = 3;
} // namespace

void AdventureMapMgr::OnCreate() {
    Ins = this;
    UIMgr = GetNode()->Parent()->GetBelow<AdventureUIMgr>();
    if (MenuMgr::Ins) {
        MenuMgr::Ins->SetSomethingVisible(false);
    }
}

void AdventureMapMgr::OnDestroy() {
    Tween::KillOf(GetNode());
    Tween::KillOf(Map);
    if (MenuMgr::Ins) {
        MenuMgr::Ins->SetSomethingVisible(true);
    }
}

// With no current quest, the island id becomes one past the last, so that every island counts as
// behind the player; ShowUIById clamps it back. The islands are set up first because the zoom ends
// in a call to the selected one.
void AdventureMapMgr::OnStart() {
    x = Map->LocalPosition().x;
    y = Map->LocalPosition().y;
    const auto& quest = GameData::CurAdventure;
    const auto row = quest ? CfgMgr::GetRecordById<Config::adventure>(quest->id()) : nullptr;
    CurTaskIslandId = row ? row->island_id() : static_cast<int>(Islands.size()) + 1;
    for (int id = 1; id <= static_cast<int>(Islands.size()); ++id) {
        Islands[id - 1]->Init(this, id);
    }
    ShowUIById(CurTaskIslandId);
}

void AdventureMapMgr::OnEnable() {
    if (MenuMgr::Ins) {
        MenuMgr::Ins->SetBackCallBack({this, &AdventureMapMgr::Back});
        // The panel has a back button of its own.
        MenuMgr::Ins->TopMgr->BackBtn->SetActive(false);
    }
    // Stopping the old task first keeps two of them from moving the one fish at once.
    StopTask("IFish");
    Start(IFish(), "IFish");
    RestartIslands();
    if (CurSelectedId > 0) {
        Islands[CurSelectedId - 1]->ChangeAnimState(true);
    }
    // Takes up the step that BackSmall put off, and clears the flag so that it runs once.
    if (std::exchange(NeedShowNewIsland, false)) {
        Start(INewIsland(), "INewIsland");
    }
}

void AdventureMapMgr::RestartIslands() {
    for (const Ref<IslandBaseMgr>& island : Islands) {
        island->SetEnabled(false);
        island->SetEnabled(true);
    }
}

void AdventureMapMgr::OnclickIsLand(int id) {
    if (CurSelectedId < 1 && !isAnimationing) {
        Audio::Play(SoundMgr::ButtonOn);
        ShowUIById(id);
    }
}

// The map moves opposite to the island's own offset, and a quarter of the panel's width further
// left. With a panel 400 wide and an island at (300, 50), the map goes to (-400, -50).
Vec3 AdventureMapMgr::CentreOn(int id) const {
    const Vec3 island = Islands[id - 1]->GetNode()->LocalPosition();
    const float panelWidth = UIMgr->Get<Rect>()->Width();
    return {-panelWidth * 0.25f - island.x, -island.y, 0};
}

void AdventureMapMgr::ShowUIById(int id) {
    id = std::clamp(id, 1, static_cast<int>(Islands.size()));
    isAnimationing = true;
    // Set before the panel is shown, since the panel reads it to colour its quest blocks.
    CurSelectedId = id;
    Tween::Scale(GetNode(), ZoomScale, ZoomSeconds);
    // Kept so that closing the panel brings the map back to where the player had it.
    OldPos = Map->LocalPosition();
    Tween::MoveLocal(Map, CentreOn(id), ZoomSeconds).OnComplete(this, [this] {
        x = Map->LocalPosition().x;
        y = Map->LocalPosition().y;
        xSpeed = 0;
        ySpeed = 0;
        isAnimationing = false;
        Islands[CurSelectedId - 1]->ChangeAnimState(true);
    });
    UIMgr->Show(id);
}

// Leaves the zoom. Without a new island, the map returns to OldPos and input opens when it
// arrives. With one, CurSelectedId stays, as INewIsland starts from it, and input stays shut until
// the next zoom ends. needWait puts INewIsland off until the component is next enabled.
void AdventureMapMgr::BackSmall(bool newIsland, bool needWait) {
    isAnimationing = true;
    if (CurSelectedId > 0) {
        Islands[CurSelectedId - 1]->ChangeAnimState(false);
    }
    if (newIsland) {
        NeedShowNewIsland = needWait;
        if (!needWait) {
            Start(INewIsland(), "INewIsland");
        }
    } else {
        Tween::MoveLocal(Map, OldPos, ZoomSeconds).OnComplete(this, [this] {
            x = Map->LocalPosition().x;
            y = Map->LocalPosition().y;
            CurSelectedId = 0;
            isAnimationing = false;
        });
    }
    Tween::Scale(GetNode(), 1.0f, ZoomSeconds);
}

// After island 3, CurTaskIslandId becomes 4, the map glides to island 4 in half a second and plays
// its unlocking, and the panel for 4 opens 1.5 seconds after the start. After the last island,
// next stays on the last.
Task<> AdventureMapMgr::INewIsland() {
    const int finished = CurSelectedId;
    const int next = std::min(finished + 1, static_cast<int>(Islands.size()));
    CurTaskIslandId += 1;
    Islands[finished - 1]->ChangeState();
    // The island after the one that opens is now the next to open, and its badge says so.
    if (next + 1 <= static_cast<int>(Islands.size())) {
        Islands[next]->ChangeState();
    }
    Tween::MoveLocal(Map, CentreOn(next), GlideToNextSeconds).OnComplete(this, [this, next] {
        Islands[next - 1]->PlayerUnlockAnim();
    });
    co_await Seconds(NewIslandPanelDelay);
    ShowUIById(next);
}

void AdventureMapMgr::Back() {
    Audio::Play(SoundMgr::ButtonOff);
    GetNode()->Parent()->Destroy();
    if (MenuMgr::Ins) {
        MenuMgr::Ins->ChangeToMain(false);
    }
}

// Keeps the map within half the difference between its size and the view's: 2000 over 1200 lets x
// run from -400 to 400. Dragging and gliding both end here, so x and y never keep a value beyond
// the edge.
void AdventureMapMgr::SetPos() {
    const Vec2 map = Map->Get<Rect>()->Size();
    const Vec2 view = GetNode()->Parent()->Get<Rect>()->Size();
    const float boundX = std::abs(map.x - view.x) / 2;
    const float boundY = std::abs(map.y - view.y) / 2;
    x = std::clamp(x, -boundX, boundX);
    y = std::clamp(y, -boundY, boundY);
    Map->SetLocalPosition({x, y, 0});
}

void AdventureMapMgr::OnPress(const Pointer&) {
    if (TakesInput()) {
        xSpeed = 0;
        ySpeed = 0;
    }
}

void AdventureMapMgr::OnDragBegin(const Pointer& pointer) {
    if (TakesInput()) {
        Dragging = true;
        CurPos = pointer.Position;
        // Both points start at the finger, or the first measurement would count the jump from the
        // last drag's end.
        LastPos = pointer.Position;
    }
}

void AdventureMapMgr::OnDrag(const Pointer& pointer) {
    if (!TakesInput()) {
        return;
    }
    CurPos = pointer.Position;
    // The finger's pixels, as units of the canvas that the map lies on.
    const float unitsPerPixel = GetNode()->Parent()->Get<Rect>()->Width() / static_cast<float>(Window::Size().x);
    if (std::abs(pointer.Delta.x) > LeastDelta) {
        x += pointer.Delta.x * unitsPerPixel;
    }
    if (std::abs(pointer.Delta.y) > LeastDelta) {
        y += pointer.Delta.y * unitsPerPixel;
    }
    SetPos();
}

void AdventureMapMgr::OnDragEnd(const Pointer&) {
    Dragging = false;
}

void AdventureMapMgr::OnAfterFrame() {
    if (!TakesInput()) {
        return;
    }
    const float dt = Time::UnscaledDelta();
    if (Dragging) {
        MeasureFling(dt);
    } else if (xSpeed != 0 || ySpeed != 0) {
        Glide(dt);
    }
    // Moves on even when the finger rests, so a drag that stops before its release measures zero
    // and does not glide.
    LastPos = CurPos;
}

void AdventureMapMgr::MeasureFling(float dt) {
    // A frame of no length measures nothing; a speed from it would not be finite.
    if (dt <= 0) {
        return;
    }
    const Vec2 delta = CurPos - LastPos;
    const Vec2 screen = Window::Size();
    const float share = std::min(dt * FlingLerpRate, 1.0f);
    xSpeed = std::clamp(Lerp(0.0f, delta.x / dt / screen.x * FlingUnits, share), -MaxFlingX, MaxFlingX);
    ySpeed = Lerp(0.0f, delta.y / dt / screen.y * FlingUnits, share);
}

// The rate is what remains of the speed after one second, whatever the frame rate: at 0.035, a
// speed of 500 falls to 17.5. Below 1 it becomes zero, which ends the glide.
void AdventureMapMgr::Glide(float dt) {
    const float decay = std::pow(DecelerationRate, dt);
    xSpeed *= decay;
    ySpeed *= decay;
    xSpeed = std::abs(xSpeed) < LeastSpeed ? 0 : xSpeed;
    ySpeed = std::abs(ySpeed) < LeastSpeed ? 0 : ySpeed;
    x += xSpeed * dt;
    y += ySpeed * dt;
    SetPos();
}

Task<> AdventureMapMgr::IFish() {
    if (FishPos.empty() || !Fish) {
        co_return;
    }
    // Each round takes a random point, moves the fish 12 units to the right over five frames in
    // one second, then hides it for three. With fewer than five sprites, the last one stays on for
    // the remaining frames.
    while (true) {
        const Vec3 point = FishPos[Random::Range(0, static_cast<int>(FishPos.size()))];
        Fish->GetNode()->SetActive(true);
        for (int frame = 0; frame < FishFrames; ++frame) {
            if (frame < static_cast<int>(FishSprs.size())) {
                Fish->SetSprite(FishSprs[frame]);
            }
            Fish->GetNode()->SetLocalPosition({point.x + FishStep * static_cast<float>(frame), point.y, 0});
            co_await Seconds(FishFrameSeconds);
        }
        Fish->GetNode()->SetActive(false);
        co_await Seconds(FishRestSeconds);
    }
}
