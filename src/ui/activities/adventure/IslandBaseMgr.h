#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Shared.h"
#include "engine/core/maths/Math.h"
#include "engine/scene/Node.h"

#include <functional>

class AdventureMapMgr;
class Image;
class Sprite;

/// One island of the adventure map: its lock badge and why, its completed mark, its dimming while locked, the tap
/// that zooms onto it and the unlock of its badge. Each island's own class plugs its idle animation in through
/// `OnChangeAnimState` when it starts.
class IslandBaseMgr : public Component {
public:
    void Init(const Ref<AdventureMapMgr>& mgr, int id);
    /// Works out whether the island is locked and shows it; reuses the badge that is there.
    void ChangeState();
    void ChangeAnimState(bool toPlay);
    void PlayerUnlockAnim();
    void DestroyLock();
    void Onclick();

    int Id = 0;
    std::function<void(bool toPlay)> OnChangeAnimState;

protected:
    using Frames = std::vector<Shared<Sprite>>;

    /// A part of the island, found by name each time.
    Ref<Node> Part(std::string_view name) const { return GetNode()->Find(name); }
    Ref<Image> PartImage(std::string_view name) const;
    /// Whether a chain that repeats may start its next round: the island is in the scene and not stopped.
    bool StillPlaying(bool stopped = false) const { return GetNode()->ActiveInScene() && !stopped; }
    /// A part's local place, angle about z, and uniform or x-y scale.
    void Place(std::string_view name, Vec2 position) const;
    void Turn(std::string_view name, float degrees) const;
    /// Shows one frame of the list on the part.
    void ShowFrame(std::string_view name, const Frames& frames, int index) const;
    /// A part that moves up and down for as long as the island lives, under a tag of its own.
    void Bob(std::string_view name, float firstY, float secondY);
    void StopBob() const;

private:
    REFLECT(IslandBaseMgr, Component, Fields(NeedChanges), Actions(Onclick));

    /// The reason that the island is locked, or nothing when it is open.
    std::optional<std::string> LockReason() const;
    void MakeLock();
    void Brighten(float alpha);

    Ref<AdventureMapMgr> MapMgr;
    std::vector<Ref<Image>> NeedChanges;
    Ref<Node> LockItem;
};
