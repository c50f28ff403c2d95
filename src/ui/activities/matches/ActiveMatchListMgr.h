#pragma once

#include "engine/scene/Node.h"

class RecycledList;

/// The event matches side by side, one card each: the settled ones first, then those open longest, then those that
/// open soonest. The list is sorted again whenever the menu has fetched it anew.
class ActiveMatchListMgr : public Component {
public:
    static inline Ref<ActiveMatchListMgr> Ins;

    void ReloadList();
    void OnActiveMacthListChange();
    void BackMain();

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    REFLECT(ActiveMatchListMgr, Component, Fields(ListView), Actions(BackMain));

    Task<> IReloadNextFrame();

    Ref<RecycledList> ListView;
};
