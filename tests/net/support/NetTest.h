#pragma once

#include "data/GameData.h"
#include "data/account/Account.h"
#include "net/MainClient.h"
#include "tests/net/support/ScriptedServer.h"
#include "tests/rig/Rig.h"

#include <gmock/gmock.h>

/// A platform login, whose secrets are easy to spot.
class TestAccount : public Account, public Object {
public:
    int LoginType() const override { return Kind; }
    MorvaneInfo Info() const override {
        return {"uid", "SECRET1", "Ann", "pic", Platform, "SECRET2", "SECRET3", "SECRET4"};
    }
    std::string GetFriendsIds() const override { return "a,b,"; }
    StoreLogin Store() const override { return {"store", "Store Ann"}; }
    void ReportSelvan(const std::string& serial) override { Reported = serial; }
    void LoginOut() override { Kind = NotLoggedIn; }

    int Kind = Messenger;
    int Platform = MorvaneInfo::Messenger;
    std::string Reported;
};

/// The network layer in an empty scene "menu1", with scripted servers that it is not yet connected to.
class NetTest : public testing::Test {
protected:
    NetTest();
    ~NetTest() override;

    static MainClient& Main() { return *MainClient::Ins; }

    /// Starts a task on a stand-in for a screen.
    template <class T>
    TaskHandle Start(Task<T> task) {
        return screen->Start(std::move(task));
    }

    /// Runs frames until the task has ended; nothing if it has ended without a result.
    template <class T>
    std::optional<T> Run(Task<T> task) {
        std::optional<T> result;
        Finish(Start(Keep(std::move(task), &result)));
        return result;
    }

    void Run(Task<> task) { Finish(Start(std::move(task))); }

    template <class T>
    static Task<> Keep(Task<T> task, std::optional<T>* result) {
        *result = co_await task;
    }

    void Finish(const TaskHandle& task);
    void Connect();
    void GoTo(const std::string& scene);

    /// Replaces a table by these rows, in text format.
    static void UseTable(google::protobuf::Message&& table, const std::string& rows);

    int TimesLogged(std::string_view fragment) const;

    Rig rig{{.Headless = true}};
    CommandServer update;
    MessageServer server;
    MessageServer battleServer;
    TestAccount account;
    Ref<Component> screen;

private:
    std::vector<std::string> log;
};
