#pragma once

#include "ui/common/BaseDialog.h"

class LanguageLabel;

/// Shown to a room's host when a player asks to join: its button invites him in.
class ApplyJoinTeamDialogMgr : public BaseDialog {
public:
    static inline Ref<ApplyJoinTeamDialogMgr> Ins;

    void Init(int64_t playerId, const std::string& playerName);
    void Invite();

private:
    REFLECT(ApplyJoinTeamDialogMgr, BaseDialog, Fields(Content), Actions(Invite));

    void OnCreate() override;
    void OnDestroy() override;
    Task<> IInviteJoinTeamBattleRoom();

    Ref<LanguageLabel> Content;
    int64_t PlayerId = 0;
};
