/*
 * Turns the state of a pending request into something a task can await: an answer lets the task
 * continue, an ended request abandons it.
 */
#include "net/link/Reply.h"

namespace {

Task<> WaitFor(const PendingRequest* request) {
    co_await Until([request] { return request->Now != PendingRequest::State::Waiting; });
    if (request->Now == PendingRequest::State::Ended) {
        co_await Abandon();
    }
}

} // namespace

// The parameter has been moved from by the time `waiting` is built, hence `this->request`.
AnyReply::AnyReply(std::shared_ptr<PendingRequest> request)
    : request(std::move(request)), waiting(WaitFor(this->request.get())) {}

AnyReply::~AnyReply() = default;
