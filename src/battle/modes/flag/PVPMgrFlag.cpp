/*
 * Keeps the flags on the water in step with the server: announced and dropped ones are laid as
 * copies of a template, picked ones are destroyed, and returned ones are moved. Here both tables
 * change only in message handlers; a touch merely leads `Flag` to send a request.
 */
#include "battle/modes/flag/PVPMgrFlag.h"

#include "battle/modes/flag/Flag.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "protocol/MessageValues.h"

REGISTER(PVPMgrFlag);

void PVPMgrFlag::OnStart() {
    PVPMgr::OnStart();
    Handle(&PVPMgrFlag::OnMsgGrabFlagProcess);
    Handle(&PVPMgrFlag::OnMsgGenerateFlag);
    Handle(&PVPMgrFlag::OnMsgDropFlag);
    Handle(&PVPMgrFlag::OnMsgReturnFlag);
    Handle(&PVPMgrFlag::OnMsgPickFlagA);
}

void PVPMgrFlag::OnMsgGameOver(const Msg::GameOver& result) {
    // The base class goes first, as the check below asks for the state that follows the result.
    PVPMgr::OnMsgGameOver(result);
    // A void battle is not over, and would only mend its link.
    if (Battle::IsOver()) {
        PVPClient::Ins->Disconnect();
        Log::Debug("游戏结束");
    }
}

void PVPMgrFlag::OnMsgGrabFlagProcess(const Msg::GrabFlagProcess& message) {
    // Stores a copy of its own, as the message is only lent to the handler.
    BattleInfo::Ins->flagProcess = MakeShared<Msg::GrabFlagProcess>(message);
    Log::Debug("FlagProcess:{}", MessageText(message));
}

void PVPMgrFlag::OnMsgGenerateFlag(const Msg::GenerateFlag& message) {
    Log::Debug("旗子生成{}", MessageText(message));
    Lay(message.flag());
}

void PVPMgrFlag::OnMsgDropFlag(const Msg::DropFlag& message) {
    for (const Msg::Flag& dropped : message.flags()) {
        Lay(dropped);
    }
    // A drop empties the player's hands, whatever the number of flags listed.
    playerFlags[message.playerid()] = 0;
}

// An id that is not on the water here is passed over, and no flag is laid for it.
void PVPMgrFlag::OnMsgReturnFlag(const Msg::ReturnFlag& message) {
    // The flag keeps the record that it was laid with; only its place changes.
    if (const Ref<::Flag> flag = flags.ValueOr(message.flag().id())) {
        flag->GetNode()->SetPosition(
            {static_cast<float>(message.flag().x()), 0, static_cast<float>(message.flag().z())});
    }
}

void PVPMgrFlag::OnMsgPickFlagA(const Msg::PickFlagA& message) {
    Log::Debug("收到PickFlagA{}", MessageText(message));
    Remove(message.flagid());
    // The server's total replaces the count instead of adding to it, so a missed message is made
    // good by the next.
    playerFlags[message.playerid()] = message.ownflagcnt();
}

void PVPMgrFlag::Lay(const Msg::Flag& announced) {
    // After a reconnection the server announces again the flags that are here already.
    Remove(announced.id());
    // The member `Flag` hides the class of the same name, hence `::Flag` for the type.
    const Ref<::Flag> flag = Flag->Instantiate<::Flag>(FlagParent);
    flag->SetInfo(announced);
    flags[announced.id()] = flag;
}

void PVPMgrFlag::Remove(int flagId) {
    // An unknown id is no error: `Lay` calls this for first announcements too.
    if (const Ref<::Flag> flag = flags.ValueOr(flagId)) {
        flag->GetNode()->Destroy();
    }
    flags.erase(flagId);
}
