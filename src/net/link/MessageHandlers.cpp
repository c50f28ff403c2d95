/*
 * Routes each payload of a link by its type, which is the index of a slot holding a queue of
 * requests and one handler. `Dispatch` gives the payload to the oldest request, and to the handler
 * only while the queue is empty. A request leaves the queue answered or ended, and the task that
 * shares it learns which from its `Now`. Match answers are the exception throughout: their slot
 * keeps a single listener, and their request outlives a lost link.
 */
#include "net/link/MessageHandlers.h"

#include <list>

struct MessageHandlers::Slot {
    void EndRequests() {
        for (const auto& request : std::exchange(requests, {})) {
            request->Now = PendingRequest::State::Ended;
        }
    }

    Owner owner;
    std::shared_ptr<Handler> handler;
    std::list<std::shared_ptr<PendingRequest>> requests;
};

namespace {

/// A cancelled match is never answered. In a queue its request would take the next match's answer, so for these
/// types the newest listener replaces the older.
bool IsMatchAnswer(int type) {
    return type == Msg::TheJoinMatchA || type == Msg::TheStartActiveMatchA;
}

void Deliver(PendingRequest& request, std::string_view payload) {
    request.Now = PendingRequest::State::Ended; // It stays so if one of the next two steps throws.
    Common::UnpackMsg(payload, *request.Answer);
    if (request.OnAnswer) {
        request.OnAnswer(*request.Answer);
    }
    // Set last, so that a task which sees the answer also finds the merge done.
    request.Now = PendingRequest::State::Answered;
}

} // namespace

MessageHandlers::MessageHandlers() : slots(Msg::MsgType_ARRAYSIZE) {}

// Ends the match requests too, which the public `EndRequests` passes over, since no answer can
// reach them once the table is gone.
MessageHandlers::~MessageHandlers() {
    for (Slot& slot : slots) {
        slot.EndRequests();
    }
}

void MessageHandlers::Set(Msg::MsgType type, Owner owner, Handler handler) {
    Slot& slot = slots.at(type);
    if (IsMatchAnswer(type)) {
        slot.EndRequests();
    }
    slot.owner = std::move(owner);
    slot.handler = std::make_shared<Handler>(std::move(handler));
}

void MessageHandlers::Remove(Msg::MsgType type, const Owner& owner) {
    Slot& slot = slots.at(type);
    // Another owner may have set its own handler since, and that one must stay.
    if (slot.owner == owner) {
        slot.handler = nullptr;
    }
}

void MessageHandlers::Expect(Msg::MsgType type, std::shared_ptr<PendingRequest> request) {
    Slot& slot = slots.at(type);
    if (IsMatchAnswer(type)) {
        slot.EndRequests();
        // For a match answer the request also displaces the handler, just as `Set` ends the
        // waiting request.
        slot.handler = nullptr;
    }
    slot.requests.push_back(std::move(request));
}

bool MessageHandlers::IsExpected(Msg::MsgType type) const {
    return type < std::ssize(slots) && !slots[type].requests.empty();
}

void MessageHandlers::EndRequests() {
    for (int type = 0; type < std::ssize(slots); ++type) {
        if (!IsMatchAnswer(type)) {
            slots[type].EndRequests();
        }
    }
}

bool MessageHandlers::Dispatch(Msg::MsgType type, std::string_view payload) {
    if (type >= std::ssize(slots)) {
        return false;
    }
    Slot& slot = slots[type];
    if (!slot.requests.empty()) {
        const std::shared_ptr<PendingRequest> request = std::move(slot.requests.front());
        // Removed before delivery, so that a damaged answer cannot leave its request at the front
        // to take the next one. With requests A and B waiting, the first answer goes to A, the
        // second to B and a third to the handler.
        slot.requests.pop_front();
        Deliver(*request, payload);
        return true;
    }
    if (!slot.owner || !slot.handler) {
        return false;
    }
    const std::shared_ptr<Handler> handler = slot.handler; // It may replace itself.
    (*handler)(payload);
    return true;
}
