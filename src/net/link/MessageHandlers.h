#pragma once

#include "engine/core/Ref.h"
#include "net/link/Reply.h"
#include "protocol/Common.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

/// Who gets the messages of each type on one link: the requests that wait for that type, oldest first, and while none
/// does, the type's one handler. A handler ends with its owner, so `OnDestroy` need not remove it.
///
///     PVPClient::Ins->OpFuncs.Set(this, &PVPMgr::OnMsgMainHit);   // void OnMsgMainHit(const Msg::MainHit&)
///     MainClient::Ins->OpFuncs.Set<Msg::SeaMonster>(this, [this](const Msg::SeaMonster&) { Surface(); });
class MessageHandlers {
public:
    /// Takes the whole payload, the type included.
    using Handler = std::function<void(std::string_view payload)>;

    MessageHandlers();
    ~MessageHandlers();

    /// Replaces the type's handler, whoever's it was.
    void Set(Msg::MsgType type, Owner owner, Handler handler);

    template <class Message, class Function>
    void Set(Owner owner, Function handler) {
        Set(MsgTypeOf<Message>, std::move(owner),
            [handler](std::string_view payload) { handler(Common::UnpackMsg<Message>(payload)); });
    }

    template <class T, class Base, class Message>
    void Set(T* owner, void (Base::*method)(const Message&)) {
        Set<Message>(owner, [owner, method](const Message& message) { (owner->*method)(message); });
    }

    /// Removes the type's handler if it is still that owner's.
    void Remove(Msg::MsgType type, const Owner& owner);

    /// Queues a request for the next answer of that type that no earlier one takes.
    void Expect(Msg::MsgType type, std::shared_ptr<PendingRequest> request);

    bool IsExpected(Msg::MsgType type) const;

    /// The link is lost: ends every waiting request but those for a match, which the server still owes.
    void EndRequests();

    /// Whether anyone took the payload. Throws what the parser or the handler throws; a request has then ended.
    bool Dispatch(Msg::MsgType type, std::string_view payload);

private:
    struct Slot;

    std::vector<Slot> slots;
};
