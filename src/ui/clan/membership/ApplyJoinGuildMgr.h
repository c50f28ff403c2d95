/*
 * Declares the dialog that lists the join requests held in GameData; it keeps no copy of them.
 */
#pragma once

#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

class RecycledList;

/// The players who asked to join the clan.
class ApplyJoinGuildMgr : public BaseDialog {
public:
    static inline Ref<ApplyJoinGuildMgr> Ins;

    // Also called from the rows' side, after a settled request has left GameData.
    void InitList();

private:
    REFLECT(ApplyJoinGuildMgr, BaseDialog, Fields(ListView));

    void OnCreate() override;
    void OnEnable() override;
    void OnMsgNotifyApplyJoinClan(const Msg::NotifyApplyJoinClan& application);

    Ref<RecycledList> ListView;
};
