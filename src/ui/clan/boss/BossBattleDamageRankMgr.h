#pragma once

#include "ui/common/BaseDialog.h"

class RecycledList;

/// The full damage ranking of the clan boss, as his page fetched it; a row opens the member's profile.
class BossBattleDamageRankMgr : public BaseDialog {
private:
    REFLECT(BossBattleDamageRankMgr, BaseDialog, Fields(ListView));

    void OnEnable() override;

    Ref<RecycledList> ListView;
};
