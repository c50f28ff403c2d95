#include "tests/rig/ChildProcess.h"

#include "engine/core/time/Clock.h"
#include "tests/rig/Rig.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(Rig& rig, const ChildRole& role, const std::string& argument) : rig(rig), role(role) {
    Spawn(argument);
    ServeUntilItWaits();
    rig.AfterFrame.Join(this, &ChildProcess::RunFrame);
}

ChildProcess::~ChildProcess() {
    link->HangUp();
    Reap();
}

void ChildProcess::Finish(float withinSeconds) {
    rig.RunUntil([this] { return HasEnded(); }, withinSeconds);
}

void ChildProcess::Spawn(const std::string& argument) {
    int ends[2] = {};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    link.emplace(ends[0]);
    const ProcessLink childsEnd(ends[1]);

    std::vector<std::string> command{std::filesystem::read_symlink("/proc/self/exe"), "--gtest_brief=1",
                                     "--gtest_filter=ChildRole.*"};
    std::vector<std::string> environment{fmt::format("{}={}", ChildRole::RoleVariable, role.Name()),
                                         fmt::format("{}={}", ChildRole::ArgumentVariable, argument)};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        environment.emplace_back(*variable);
    }

    // The child must not hold the parent's sockets open, or it would keep alive the links that a test cuts.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], ChildRole::LinkDescriptor);
    posix_spawn_file_actions_addclosefrom_np(&actions, ChildRole::LinkDescriptor + 1);
    const int error = posix_spawn(&process, command[0].c_str(), &actions, nullptr, PointersTo(command).data(),
                                  PointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), command[0]);
    }
}

void ChildProcess::RunFrame() {
    if (!HasEnded()) {
        // What this frame sent reaches the server, and what the server made of it the child, before the child's
        // frame, however late the threads that carry it run.
        rig.Settle();
        link->Send(ProcessLink::Kind::Go, std::to_string(Clock::UnixMilliseconds()));
        ServeUntilItWaits();
    }
}

void ChildProcess::ServeUntilItWaits() {
    while (true) {
        // Outside work stands still during the child's turn, but for what the child asks: an answer to what it
        // sends in its frame would otherwise reach it in that frame or the next, as the threads happen to run.
        while (!link->IsReadable()) {
        }
        const auto message = link->Receive();
        if (!message) {
            Reap();
        }
        if (!message || message->What == ProcessLink::Kind::Waiting) {
            return;
        }
        link->Send(ProcessLink::Kind::Answer, Answer ? Answer(message->Text) : "");
    }
}

void ChildProcess::Reap() {
    int status = 0;
    if (!HasEnded() && (waitpid(std::exchange(process, 0), &status, 0) < 0 || status != 0)) {
        ADD_FAILURE() << "The child process " << role.Name() << " failed; its own report is above";
    }
}
