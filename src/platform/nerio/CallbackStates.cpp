/*
 * Loads and saves the simulated outcomes as text, logging a file that cannot be read or written
 * and telling the caller.
 */
#include "platform/nerio/CallbackStates.h"

#include "engine/core/Log.h"
#include "engine/core/files/Files.h"

std::optional<CallbackStates> CallbackStates::Load() {
    const auto text = Files::Read(File);
    if (!text) {
        Log::Info("{} cannot be read", File.string());
        return std::nullopt;
    }
    CallbackStates states;
    // Text that Read refuses also gives nothing, but without a log line from here.
    return states.Read(*text) ? std::optional(states) : std::nullopt;
}

bool CallbackStates::Update() const {
    const bool written = Files::Write(File, ToJson());
    if (!written) {
        Log::Error("{} cannot be written", File.string());
    }
    return written;
}
