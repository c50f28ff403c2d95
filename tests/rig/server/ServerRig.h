#pragma once

#include "server/LocalServer.h"
#include "tests/support/PortLease.h"
#include "tests/support/TemporaryFolder.h"

#include <functional>

/// What a client has to know of the server, in a form that can be sent to a child process.
struct ServerView {
    static ServerView Read(const std::string& text);
    std::string Write() const;

    /// Whether anything between this process's links and the server is still on its way.
    bool IsBusy() const;

    int UpdatePort = 0;
    int MainPort = 0;
    int BattlePort = 0;
    int VoicePort = 0;
    int PayPort = 0;
    bool IsStalled = false;
    std::vector<Server::LinkTraffic> Links;
};

/// The local server of a test, on ports of its own that it keeps when it is started again.
class ServerRig {
public:
    explicit ServerRig(Server::ServerOptions settings);

    /// Throws while it is down.
    Server::LocalServer& Running();

    void Kill();
    void Start();

    /// Lets the server work, and tells how its links stand.
    ServerView Pump();

    const std::string& ScriptKey() const { return scriptKey; }

    /// It keeps its links open, but does nothing.
    bool IsStalled = false;
    /// Runs each time the server has worked, before any client can answer what it sent: a test that must act between
    /// two messages of a client does it here, whatever the clients' frames.
    std::function<void()> AfterPump;

private:
    TemporaryFolder folder;
    PortLease ports{5};
    Server::ServerOptions options;
    std::string scriptKey;
    std::optional<Server::LocalServer> server;
};
