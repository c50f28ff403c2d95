#pragma once

#include "ui/common/BaseDialog.h"

class LanguageLabel;

/// Shown to a player invited into a team room: agreeing joins it.
class InviteJoinTeamDialogMgr : public BaseDialog {
public:
    static inline Ref<InviteJoinTeamDialogMgr> Ins;

    void Init(int64_t roomId, const std::string& playerName);
    void Agree();

private:
    REFLECT(InviteJoinTeamDialogMgr, BaseDialog, Fields(Content), Actions(Agree));

    void OnCreate() override;
    void OnDestroy() override;
    Task<> IJoinTeamBattleRoom();

    Ref<LanguageLabel> Content;
    int64_t RoomId = 0;
    bool IsAgree = false;
};
