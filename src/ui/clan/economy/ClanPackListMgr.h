#pragma once

#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

class RecycledList;

/// The packs of gems that members gave, to take one by one or all at once.
class ClanPackListMgr : public BaseDialog {
public:
    static inline Ref<ClanPackListMgr> Ins;

    void Refresh();
    void ReceiveAll();

private:
    REFLECT(ClanPackListMgr, BaseDialog, Fields(ListView, Btn, EmptyTips), Actions(ReceiveAll));

    void OnCreate() override;
    void InitList();
    void OnNotice(const Msg::Notice& notice);
    Task<> IReceiveAll();
    Task<> IRefetch();

    Ref<RecycledList> ListView;
    Ref<Node> Btn;
    Ref<Node> EmptyTips;
};
