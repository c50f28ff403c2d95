#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include <map>

class RecycledList;
class Sprite;

/// What each arena opens: its badge, name and trophies, its ships and captains, and a battle mode where it opens one.
/// Arenas beyond the player's best are drawn locked.
class UnlockItemSceneMgr : public Component {
public:
    static inline Ref<UnlockItemSceneMgr> Ins;

    void BackMain();

    std::map<int, std::vector<int>> ShipItemIds;
    std::map<int, std::vector<int>> CaptainItemIds;
    std::vector<Shared<Sprite>> LeagueLvSprs;
    int Count = 0;

private:
    REFLECT(UnlockItemSceneMgr, Component, Fields(ListView, LeagueLvSprs), Actions(BackMain));

    void OnCreate() override;
    void OnFrame() override;

    Ref<RecycledList> ListView;
    bool MainActive = false;
    bool OtherActive = false;
};
