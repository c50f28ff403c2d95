/*
 * Declares the dialog of waiting friend requests, whose list other code can rebuild through the
 * shared instance.
 */
#pragma once

#include "ui/common/BaseDialog.h"

#include "protocol/msg.pb.h"

class RecycledList;

/// The friend requests that wait for the player's answer.
class ApplyMakeFriendsMgr : public BaseDialog {
public:
    // Set in OnCreate and cleared in OnDestroy, so callers check it first.
    static inline Ref<ApplyMakeFriendsMgr> Ins;

    void InitList();

private:
    REFLECT(ApplyMakeFriendsMgr, BaseDialog, Fields(ListView));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnMsgNotifyApplyMakeFriends(const Msg::ApplyMakeFriendPlayer& applicant);

    Ref<RecycledList> ListView;
};
