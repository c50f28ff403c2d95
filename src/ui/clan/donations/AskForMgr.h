#pragma once

#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"

#include <vector>

class RecycledList;
struct MyShip;

/// Where a member picks a ship and a module to ask his clan for its parts: his built ships that his arena may ask
/// for, the strongest first.
class AskForMgr : public BaseDialog {
public:
    static inline Ref<AskForMgr> Ins;

    void CloseWithoutSound() { CloseAnim(""); }

    /// The ships offered, in the order shown.
    std::vector<Shared<MyShip>> Ships;

    /// Whether a ship of that quality may be asked for at that arena.
    static bool MayAskFor(int quality, int arena);

private:
    REFLECT(AskForMgr, BaseDialog, Fields(ListView, EmptyTips));

    void OnCreate() override;
    void OnEnable() override;
    Task<> InitList();

    Ref<RecycledList> ListView;
    Ref<Node> EmptyTips;
};
