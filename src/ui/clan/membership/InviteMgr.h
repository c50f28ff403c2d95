#pragma once

#include "ui/common/BaseDialog.h"

#include <vector>

class RecycledList;

/// Offers players who are in no clan to be invited into the own.
class InviteMgr : public BaseDialog {
public:
    static inline Ref<InviteMgr> Ins;

    void InitList();
    void Refresh();

    /// One flag for each candidate of this listing: he was invited from it.
    std::vector<bool> Invited;

private:
    REFLECT(InviteMgr, BaseDialog, Fields(ListView), Actions(Refresh));

    void OnCreate() override;
    void OnEnable() override;
    Task<> IInit();

    Ref<RecycledList> ListView;
};
