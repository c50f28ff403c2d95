#pragma once

#include "battle/flow/PVPMgr.h"

class Flag;

/// Two teams collect the flags that appear on the map. A sunk ship drops those that it carries.
class PVPMgrFlag : public PVPMgr {
public:
    /// Those on the water, by their ids.
    OrderedMap<int, Ref<::Flag>> flags;
    /// How many each player carries, as last announced.
    OrderedMap<int64_t, int> playerFlags;

    void OnStart() override;

private:
    REFLECT(PVPMgrFlag, PVPMgr, Fields(Flag, FlagParent));

    void OnMsgGameOver(const Msg::GameOver& result) override;
    void OnMsgGrabFlagProcess(const Msg::GrabFlagProcess& message);
    void OnMsgGenerateFlag(const Msg::GenerateFlag& message);
    void OnMsgDropFlag(const Msg::DropFlag& message);
    void OnMsgReturnFlag(const Msg::ReturnFlag& message);
    void OnMsgPickFlagA(const Msg::PickFlagA& message);

    void Lay(const Msg::Flag& announced);
    void Remove(int flagId);

    /// The template of a flag, and where its copies go.
    Ref<Node> Flag;
    Ref<Node> FlagParent;
};
