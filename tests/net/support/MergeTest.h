#pragma once

#include "tests/net/support/NetTest.h"

#include <span>

/// One request or push, and all that it may change.
struct MergeCase {
    /// Gives the request's result as text. Null for a push.
    Task<std::string> (*Call)();

    /// What the server must receive, with " | " between requests.
    std::string Requests;

    /// What the server answers with, or pushes.
    std::string Message;

    /// The result as "->value", each entry of the model that has changed as "name=value", and each call of a screen as
    /// "!name", with "; " between them, in any order. Times are in seconds from now.
    std::string Effects;
};

/// Plays each case against the same small player, whom MergeTest.cpp sets up.
class MergeTest : public NetTest {
protected:
    MergeTest();

    /// `prepare` may change the player before each case.
    void Check(std::initializer_list<MergeCase> cases, const std::function<void()>& prepare = {});

    /// Every screen of the presence record exists and is active.
    void OpenScreens();

    template <class T>
    static Task<std::string> Show(Task<T> request) {
        if constexpr (std::is_void_v<T>) {
            co_await request;
            co_return "";
        } else if constexpr (std::is_base_of_v<google::protobuf::Message, T>) {
            co_return "->" + MessageServer::Fields(co_await request);
        } else {
            co_return "->" + std::to_string(static_cast<int>(co_await request));
        }
    }

private:
    std::vector<std::string> calls;
};

#define CALL(request) [] { return Show(Main().request); }
