#pragma once

#include "engine/core/maths/Color.h"
#include "ui/common/BaseDialog.h"

/// The standings of a free-for-all under way.
class KillModeRankMgr : public BaseDialog {
public:
    static inline Ref<KillModeRankMgr> Ins;

    void OnCreate() override;
    void OnEnable() override;

private:
    REFLECT(KillModeRankMgr, BaseDialog, Fields(Items, RowTemplate, SelfBgColor));

    void Init();
    Task<> IRefresh();

    /// Holds the rows.
    Ref<Node> Items;
    /// A picture with the texts "Rank", "Name", "Kill" and "Damage".
    Ref<Node> RowTemplate;
    Color SelfBgColor;
};
