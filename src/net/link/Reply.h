#pragma once

#include "engine/core/tasks/Task.h"

#include <google/protobuf/message.h>

#include <functional>
#include <memory>
#include <utility>

/// A request that has been sent. The link's handler table and the waiting task share it, so that it keeps its place
/// in the queue when the task goes away.
struct PendingRequest {
    enum class State { Waiting, Answered, Ended };
    using Merge = std::function<void(const google::protobuf::Message& answer)>;

    State Now = State::Waiting;
    std::unique_ptr<google::protobuf::Message> Answer;
    Merge OnAnswer; ///< Optional. Runs when the answer is dispatched.
};

/// The part of `Reply` that is the same for every answer.
class AnyReply {
public:
    explicit AnyReply(std::shared_ptr<PendingRequest> request);
    AnyReply(const AnyReply&) = delete;
    ~AnyReply();

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        return waiting.await_suspend(caller);
    }

protected:
    std::shared_ptr<PendingRequest> request;

private:
    Task<> waiting;
};

/// Await it for the answer to a request. If no answer will come, because the link is lost or the answer is damaged,
/// the awaiting task ends there, together with all that wait for it.
template <class Answer>
class [[nodiscard]] Reply : public AnyReply {
public:
    using AnyReply::AnyReply;

    Answer await_resume() { return std::move(static_cast<Answer&>(*request->Answer)); }
};
