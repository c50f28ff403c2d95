#pragma once

#include "data/GameData.h"
#include "ui/common/BaseDialog.h"

class RecycledList;

/// The leader picks the member who leads the clan after him.
class GiveUpGuildMgr : public BaseDialog {
public:
    static inline Ref<GiveUpGuildMgr> Ins;

    void InitList();
    void CloseWithoutSound() { CloseAnim(""); }

    GameData::List<Msg::Player4Clan> Members;

private:
    REFLECT(GiveUpGuildMgr, BaseDialog, Fields(ListView));

    void OnCreate() override;
    void OnEnable() override;

    Ref<RecycledList> ListView;
};
