#pragma once

#include <optional>
#include <string>

/// One end of the socket between a test and its child process, which take turns.
class ProcessLink {
public:
    enum class Kind : char {
        /// From the parent: run a frame. The text is the date.
        Go,
        /// From the child: it waits for its next frame.
        Waiting,
        Question,
        Answer,
    };

    struct Message {
        Kind What = Kind::Go;
        std::string Text;
    };

    explicit ProcessLink(int socket) : socket(socket) {}
    ~ProcessLink();
    ProcessLink(const ProcessLink&) = delete;
    ProcessLink& operator=(const ProcessLink&) = delete;

    void Send(Kind what, const std::string& text = {}) const;

    /// Waits briefly, and tells whether Receive would return at once.
    bool IsReadable() const;

    /// Nothing once the other end has gone.
    std::optional<Message> Receive() const;

    /// Lets the other end see that this one has gone.
    void HangUp() const;

private:
    int socket;
};
