#pragma once

#include "engine/core/Object.h"
#include "tests/rig/ChildRole.h"
#include "tests/rig/ProcessLink.h"

#include <functional>
#include <optional>
#include <sys/types.h>

class Rig;

/// This test program started again in a CHILD_ROLE, as a further client or as the game after a restart.
/// It runs one frame after each frame of the rig, on the same date.
class ChildProcess : public Object {
public:
    ChildProcess(Rig& rig, const ChildRole& role, const std::string& argument = {});

    /// Ends the child at its next frame. Fails the test if the child failed.
    ~ChildProcess() override;

    bool HasEnded() const { return process == 0; }

    /// Runs frames until the role has played to its end.
    void Finish(float withinSeconds = 120);

    /// Answers the child's ChildRole::Ask.
    std::function<std::string(const std::string& question)> Answer;

private:
    void Spawn(const std::string& argument);
    void RunFrame();
    void ServeUntilItWaits();
    void Reap();

    Rig& rig;
    const ChildRole& role;
    pid_t process = 0;
    std::optional<ProcessLink> link;
};
