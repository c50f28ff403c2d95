#pragma once

#include <cstdint>
#include <string>

/// Declares what a child process does. The body is a test of its own: it makes a Rig, and its failures and logged
/// errors fail the parent's test. Its frames run in step with the parent's, and it is cut short when the parent
/// lets go of it.
///
///     CHILD_ROLE(SecondPlayer) { Rig rig; ... argument ... }
#define CHILD_ROLE(Name)                                                                                               \
    static void Play##Name(const std::string& argument);                                                               \
    static const ChildRole Name(#Name, Play##Name);                                                                    \
    static void Play##Name([[maybe_unused]] const std::string& argument)

/// A part that this test program can play when a ChildProcess starts it again, and the child's side of their link.
class ChildRole {
public:
    /// How the parent hands these down.
    static constexpr const char* RoleVariable = "SKARNELL_CHILD_ROLE";
    static constexpr const char* ArgumentVariable = "SKARNELL_CHILD_ARGUMENT";
    static constexpr int LinkDescriptor = 3;

    ChildRole(const char* name, void (*play)(const std::string& argument));

    const char* Name() const { return name; }

    /// Whether this process is a child.
    static bool IsPlaying();

    /// Puts a question to the parent's ChildProcess::Answer. No time passes.
    static std::string Ask(const std::string& question);

    /// For the rig: waits until the parent runs a frame, and gives its date in milliseconds.
    static std::int64_t AwaitFrame();

private:
    const char* name;
};
