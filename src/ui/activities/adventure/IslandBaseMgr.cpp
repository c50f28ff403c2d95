/*
 * Shows one island of the adventure map as locked, open or completed, by the player's progress.
 * Init stores the id and the map manager first, because LockReason and ChangeState read both.
 * ChangeState turns the lock reason into a badge, an icon and a brightness. Derived classes add
 * their animations through OnChangeAnimState and build them from the part helpers at the end.
 */
#include "ui/activities/adventure/IslandBaseMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/activities/adventure/AdventureMapMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/widgets/FrameLoop.h"

REGISTER(IslandBaseMgr);

namespace {
constexpr float LockedAlpha = 0.5f;
} // namespace

void IslandBaseMgr::Init(const Ref<AdventureMapMgr>& mgr, int id) {
    Id = id;
    MapMgr = mgr;
    ChangeState();
}

// An engaged result means locked, and nullopt means open. The order sets which reason wins: player
// level, then arena level, then distance from the current island. With current island 3, island 4
// gets "unlock_soon", 5 and up are locked too, and 3 and below are open if the levels suffice.
// Without a row or player, only the distance counts.
std::optional<std::string> IslandBaseMgr::LockReason() const {
    const auto row = CfgMgr::GetRecordById<Config::island>(Id);
    const auto& player = GameData::MyPlayerInfo;
    const int current = MapMgr->CurTaskIslandId;
    if (row && player && player->lv < row->unlock_player_lv()) {
        return fmt::format("[[lv]]{}", row->unlock_player_lv());
    }
    if (row && player && GameData::GetArenaLvByScore(player->bestScore) < row->unlock_arena_lv()) {
        return fmt::format("[[league_lv{}]]", row->unlock_arena_lv());
    }
    if (current + 1 == Id) {
        return "[[unlock_soon]]";
    }
    if (Id > current + 1) {
        return "";
    }
    return std::nullopt;
}

void IslandBaseMgr::ChangeState() {
    const auto reason = LockReason();
    if (reason) {
        MakeLock();
        const Ref<LanguageLabel> text = LockItem->Find<LanguageLabel>("Text");
        text->Value = *reason;
        text->resetLabel();
    } else {
        DestroyLock();
    }
    GetNode()->Find("CompletedIcon")->SetActive(Id < MapMgr->CurTaskIslandId);
    Brighten(reason ? LockedAlpha : 1);
}

// Does nothing when a badge exists, so ChangeState can run again without piling up copies.
void IslandBaseMgr::MakeLock() {
    if (LockItem) {
        return;
    }
    LockItem = MapMgr->LockItem->Instantiate(GetNode()->Find("LockPos"));
    LockItem->SetActive(true);
    LockItem->SetLocalPosition({0, 0, 0});
}

void IslandBaseMgr::Brighten(float alpha) {
    for (const Ref<Image>& image : NeedChanges) {
        image->SetColor({1, 1, 1, alpha});
    }
    if (const auto own = Get<Image>()) {
        own->SetColor({1, 1, 1, alpha});
    }
}

// The completed icon is hidden during play and comes back afterwards. Until a derived class sets
// the callback, only the icon changes.
void IslandBaseMgr::ChangeAnimState(bool toPlay) {
    if (OnChangeAnimState) {
        OnChangeAnimState(toPlay);
    }
    GetNode()->Find("CompletedIcon")->SetActive(!toPlay && Id < MapMgr->CurTaskIslandId);
}

void IslandBaseMgr::DestroyLock() {
    if (LockItem) {
        LockItem->Destroy();
        LockItem = nullptr;
    }
}

void IslandBaseMgr::Onclick() {
    MapMgr->OnclickIsLand(Id);
}

// Reuses the badge or makes one, then pops and shakes it for about 1 s. The badge goes and the
// pictures reach full alpha only on completion.
void IslandBaseMgr::PlayerUnlockAnim() {
    MakeLock();
    LockItem->Find("Text")->SetActive(false);
    const Ref<Node> badge = LockItem;
    Tween::Sequence(badge)
        .Then(Tween::Scale(badge, 1.5f, 0.5f))
        .Then(Tween::Scale(badge, 1.0f, 0.15f))
        .Then(Tween::Rotate(badge, {0, 0, 15}, 0.04f))
        .Then(Tween::Rotate(badge, {0, 0, -15}, 0.08f))
        .Then(Tween::Rotate(badge, {0, 0, 15}, 0.08f))
        .Then(Tween::Rotate(badge, {0, 0, -15}, 0.08f))
        .Then(Tween::Rotate(badge, {0, 0, 0}, 0.04f))
        .OnComplete(this, [this] {
            DestroyLock();
            Brighten(1);
        });
}

Ref<Image> IslandBaseMgr::PartImage(std::string_view name) const {
    return GetNode()->Find<Image>(name);
}

void IslandBaseMgr::Place(std::string_view name, Vec2 position) const {
    Part(name)->SetLocalPosition({position.x, position.y, 0});
}

void IslandBaseMgr::Turn(std::string_view name, float degrees) const {
    Part(name)->SetLocalEuler({0, 0, degrees});
}

void IslandBaseMgr::ShowFrame(std::string_view name, const Frames& frames, int index) const {
    FrameLoop::Show(PartImage(name), frames, index);
}

// The id comes from the node's address, so StopBob can rebuild it and needs no stored handle. Two
// bobs on one island would share it and stop together.
void IslandBaseMgr::Bob(std::string_view name, float firstY, float secondY) {
    const Ref<Node> part = Part(name);
    constexpr float HalfSeconds = 0.5f;
    Tween::Sequence(part)
        .Then(Tween::MoveLocalY(part, firstY, HalfSeconds))
        .Then(Tween::MoveLocalY(part, secondY, HalfSeconds))
        .SetLoops(Tween::Endless)
        .SetId(std::to_string(std::hash<const void*>()(GetNode())));
}

void IslandBaseMgr::StopBob() const {
    Tween::KillId(std::to_string(std::hash<const void*>()(GetNode())));
}
