/*
 * Routes what the main server sends to its handlers. Creating the client publishes it through
 * `Ins`, joins it to scene changes and fills two tables, `pushes` and `OpFuncs`. Each payload has
 * its type unpacked and then goes through both tables, `pushes` first. If a handler in `OpFuncs`
 * throws on an answer during a login, the link is dropped as well, which hands over to the
 * reconnection.
 */
#include "net/MainClient.h"

#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "net/Hotfix.h"

REGISTER(MainClient);

void MainClient::OnCreate() {
    LinkClient::OnCreate();
    Ins = this;
    Scenes::Changed.Join(this, &MainClient::SceneChanged);

    // The handler takes no message, so the type is named here and a lambda drops the argument. The
    // calls below pass the member function alone.
    pushes.Set<Msg::OtherLogin>(this, [this](const Msg::OtherLogin&) { OnOtherLoginDo(); });
    pushes.Set(this, &MainClient::OnRemindDo);
    pushes.Set(this, &MainClient::OnForbidDo);
    pushes.Set(this, &MainClient::OnValidationDo);
    pushes.Set(this, &MainClient::OnWorldChatDo);
    pushes.Set(this, &MainClient::OnFriendChatDo);
    pushes.Set(this, &MainClient::OnNewFriendDo);
    pushes.Set(this, &MainClient::OnApplyMakeFriendsDo);
    pushes.Set(this, &MainClient::OnFriendStateChangeDo);
    pushes.Set(this, &MainClient::OnMailDo);
    pushes.Set(this, &MainClient::OnFriendMailDo);
    pushes.Set(this, &MainClient::OnTeamBattleChatDo);
    pushes.Set(this, &MainClient::OnClanBattleChatDo);
    pushes.Set(this, &MainClient::OnNoticeDo);
    pushes.Set(this, &MainClient::OnClanChatDo);
    pushes.Set(this, &MainClient::OnApplyJoinClanDo);
    pushes.Set(this, &MainClient::OnInviteInfoDo);
    pushes.Set(this, &MainClient::OnClanMatchRoomDo);
    pushes.Set(this, &MainClient::OnMsgClanMatchRoomPlayerIn);
    pushes.Set(this, &MainClient::OnMsgClanMatchRoomPlayerOut);

    // A screen may take these three over.
    OpFuncs.Set(this, &MainClient::OnMsgNotifyClanMemberOnOff);
    OpFuncs.Set(this, &MainClient::OnMsgNotifyEditClan);
    OpFuncs.Set(this, &MainClient::OnMsgMaintenanceSoon);
}

LinkClient::Endpoint MainClient::Server() const {
    return {GameConfig::MainServerHost, GameConfig::MainServerPort};
}

void MainClient::OnMsgReceiveDo(std::string_view payload) {
    PATCH_POINT_CALL(MainClient::OnMsgReceiveDo, payload);
    const Msg::MsgType type = Common::UnpackMsgType(payload);
    pushes.Dispatch(type, payload);

    // Read before the dispatch, because the catch block has to know whether a request was waiting
    // for this type.
    const bool isAnswer = OpFuncs.IsExpected(type);
    try {
        if (!OpFuncs.Dispatch(type, payload)) {
            // A number outside the enum has no name to print, so it is logged as digits.
            Log::Info("无法处理操作码  {}",
                      Msg::MsgType_IsValid(type) ? Msg::MsgType_Name(type) : std::to_string(type));
        }
    } catch (const std::exception&) {
        // The task that waited has ended. A login has no button to try again with, so it takes the road of a lost link.
        if (isAnswer && IsLoggingIn()) {
            Disconnect();
        }
        // Rethrown whether or not the link was dropped, so the caller still learns of the failure.
        throw;
    }
}
