/*
 * Lets the test program play one role as a child process. A ChildRole registers a test if the
 * environment names its role, and that test's questions and waits for frames both go through one
 * request and reply on the inherited socket.
 */
#include "tests/rig/ChildRole.h"

#include "engine/core/strings/Parse.h"
#include "tests/rig/ProcessLink.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

/// Unwinds the role, wherever it stands, once the parent has let go.
struct Dismissed {};

class RoleTest : public testing::Test {
public:
    explicit RoleTest(void (*play)(const std::string&)) : play(play) {}

    void TestBody() override {
        try {
            play(std::getenv(ChildRole::ArgumentVariable));
        } catch (const Dismissed&) {
            SUCCEED();
        }
    }

private:
    void (*play)(const std::string&);
};

std::string Exchange(ProcessLink::Kind what, const std::string& text = {}) {
    static const ProcessLink parent(ChildRole::LinkDescriptor);
    parent.Send(what, text);
    const auto reply = parent.Receive();
    if (!reply) {
        // Thrown rather than ending the process, so that the destructors of the role's Rig and
        // other locals run.
        throw Dismissed();
    }
    return reply->Text;
}

} // namespace

ChildRole::ChildRole(const char* name, void (*play)(const std::string& argument)) : name(name) {
    // IsPlaying comes first because the variable is unset in a parent, and a string_view must not
    // be made from null.
    if (IsPlaying() && std::string_view(std::getenv(RoleVariable)) == name) {
        testing::RegisterTest("ChildRole", name, nullptr, nullptr, __FILE__, __LINE__,
                              [play] { return new RoleTest(play); });
    }
}

bool ChildRole::IsPlaying() {
    return std::getenv(RoleVariable) != nullptr;
}

std::string ChildRole::Ask(const std::string& question) {
    return Exchange(ProcessLink::Kind::Question, question);
}

std::int64_t ChildRole::AwaitFrame() {
    return Parse<std::int64_t>(Exchange(ProcessLink::Kind::Waiting));
}
