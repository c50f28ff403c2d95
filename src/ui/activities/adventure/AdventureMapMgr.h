#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

class AdventureUIMgr;
class Image;
class IslandBaseMgr;
class Sprite;

/// The adventure panel's map of ten islands. It is dragged with inertia; a touched island is zoomed onto and its
/// quest panel slides in; when an island's last quest has been claimed it glides on to the next island and unlocks it.
class AdventureMapMgr : public Component, public PressListener, public DragListener {
public:
    static inline Ref<AdventureMapMgr> Ins;

    void ShowUIById(int id);
    void OnclickIsLand(int id);
    void BackSmall(bool newIsland, bool needWait);
    void Back();
    void SetPos();

    void OnPress(const Pointer& pointer) override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

    int CurTaskIslandId = 0;
    int CurSelectedId = 0;
    bool IsAnimating() const { return isAnimationing; }
    Vec2 Speed() const { return {xSpeed, ySpeed}; }
    /// The lock badge that the islands make theirs from.
    Ref<Node> LockItem;
    std::vector<Ref<IslandBaseMgr>> Islands;

private:
    REFLECT(AdventureMapMgr, Component, Fields(Map, FishPos, Fish, FishSprs, LockItem, Islands, DecelerationRate),
            Actions(Back));

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    bool TakesInput() const { return !isAnimationing && CurSelectedId < 1; }
    void MeasureFling(float dt);
    void Glide(float dt);
    /// Where the map stands with the island in the middle, left of the quest panel.
    Vec3 CentreOn(int id) const;
    void RestartIslands();
    Task<> INewIsland();
    Task<> IFish();

    Ref<Node> Map;
    Ref<AdventureUIMgr> UIMgr;
    std::vector<Vec3> FishPos;
    Ref<Image> Fish;
    std::vector<Shared<Sprite>> FishSprs;
    float DecelerationRate = 0.035f;

    bool isAnimationing = false;
    bool Dragging = false;
    bool NeedShowNewIsland = false;
    float x = 0;
    float y = 0;
    float xSpeed = 0;
    float ySpeed = 0;
    Vec2 CurPos{0};
    Vec2 LastPos{0};
    Vec3 OldPos{0};
};
