#pragma once

#include "data/GameData.h"
#include "engine/core/tasks/TaskGroup.h"
#include "net/MainClient.h"

#include <functional>
#include <optional>

template <class Answer>
Task<> IKeepAnswer(Task<Answer> request, std::optional<Answer>* answer) {
    answer->emplace(co_await request);
}

/// Makes a request of the main server once the player is logged in there, and again whenever the link is lost before
/// the answer. The server may therefore get it twice.
template <class Answer>
Task<Answer> IAskUntilAnswered(std::function<Task<Answer>()> request) {
    std::optional<Answer> answer;
    TaskGroup attempts;
    while (true) {
        co_await Until([] { return MainClient::Ins->Connected() && GameData::HasChannelLogin; });
        co_await attempts.Start(IKeepAnswer(request(), &answer));
        if (answer) {
            co_return *answer;
        }
        co_await NextFrame();
    }
}
