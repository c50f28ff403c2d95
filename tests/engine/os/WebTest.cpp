/*
 * Runs Web::Fetch against a small server on the loopback address, so the answers are fixed and no
 * outside network is needed. The server answers from its own thread, while the test's thread turns
 * the task scheduler by hand until the request is over. A last test covers which addresses
 * Desktop::OpenPage accepts.
 */
#include "engine/os/Web.h"

#include "engine/core/tasks/TaskGroup.h"
#include "engine/core/tasks/TaskRun.h"
#include "engine/core/time/Time.h"
#include "engine/os/Desktop.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

/// Gives fixed answers to one caller after another, and then stays silent.
class ScriptedServer {
public:
    explicit ScriptedServer(std::vector<std::string> answers) {
        // The port stays 0, so the system picks a free one, and getsockname reads it back for
        // Address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        Address = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        // The answers are captured by copy because the parameter is gone once the constructor
        // returns.
        thread = std::thread([this, answers] {
            for (const std::string& answer : answers) {
                const int caller = accept(listener, nullptr, nullptr);
                char request[4096];
                // The request is read but not looked at: answers go out in the order of the
                // callers, whatever path they ask for.
                recv(caller, request, sizeof request, 0);
                // Without the flag, writing to a caller that has hung up would raise SIGPIPE and
                // end the whole test program.
                send(caller, answer.data(), answer.size(), MSG_NOSIGNAL);
                // The answers carry no Content-Length, so closing the connection is what marks the
                // end of the body.
                close(caller);
            }
        });
    }

    ~ScriptedServer() {
        // On Linux this wakes a thread that is waiting in accept, so join can return. The
        // descriptor is closed last, as the thread uses it until then.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string Address;

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

// The request is taken by value so that it lives in the coroutine, since callers pass temporaries.
// The response must outlive the task.
Task<> IFetch(WebRequest request, WebResponse* response) {
    *response = co_await Web::Fetch(request);
}

WebResponse Fetch(const WebRequest& request) {
    WebResponse response;
    TaskGroup tasks;
    // The handle turns false when the task is over. Nothing else drives the scheduler here, so
    // each turn begins a frame and resumes what is due.
    for (const TaskHandle task = tasks.Start(IFetch(request, &response)); task;) {
        Time::BeginFrame(0);
        TaskRun::ResumeDue();
    }
    return response;
}

} // namespace

TEST(Web, FollowsARedirectToItsAnswer) {
    const ScriptedServer server({"HTTP/1.0 302 Found\r\nLocation: /next\r\n\r\n", "HTTP/1.0 200 OK\r\n\r\nahoy"});
    const WebResponse response = Fetch({.Address = server.Address});
    EXPECT_EQ(response.Error, "");
    EXPECT_EQ(response.Body, "ahoy");
}

TEST(Web, FailsOnErrorsOtherSchemesAndLimits) {
    const ScriptedServer server({"HTTP/1.0 404 Gone\r\n\r\n",
                                 "HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n",
                                 "HTTP/1.0 200 OK\r\n\r\neleven bytes"});
    // Each Fetch here uses up one answer, so the order of these lines must match the script.
    EXPECT_EQ(Fetch({.Address = server.Address}).Error, "HTTP status 404");
    EXPECT_EQ(Fetch({.Address = server.Address}).Error, "Unsupported protocol");
    EXPECT_EQ(Fetch({.Address = server.Address, .MaxBytes = 10}).Error, "The answer is too large");
    // The script has run out, but the socket still listens: the connection is made and no answer
    // follows.
    EXPECT_EQ(Fetch({.Address = server.Address, .TimeLimit = 0.05f}).Error, "Timeout was reached");
    EXPECT_FALSE(Fetch({.Address = "file:///etc/passwd"}).Succeeded());
}

TEST(Web, StoppingTheTaskDropsTheRequest) {
    const ScriptedServer silent({});
    WebResponse response;
    TaskGroup tasks;
    tasks.Start(IFetch({.Address = silent.Address}, &response));
    // Poll gives true while a request is under way, so the change to false shows that stopping the
    // task also dropped its request.
    EXPECT_TRUE(Web::Poll());
    tasks.StopAll();
    EXPECT_FALSE(Web::Poll());
}

TEST(Web, OnlyWebPagesAreOpened) {
    // The scheme is matched without regard to case.
    EXPECT_TRUE(Desktop::OpenPage("HTTPS://example.org/?q=" + EscapeForUrl("a b&船")));
    EXPECT_EQ(EscapeForUrl("a b&船"), "a+b%26%E8%88%B9");
    for (const char* address : {"", "file:///etc/passwd", "--help", "/bin/sh", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(Desktop::OpenPage(address)) << address;
    }
}
