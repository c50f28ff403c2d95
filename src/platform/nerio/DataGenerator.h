#pragma once

#include "platform/nerio/CallbackStates.h"
#include "platform/nerio/Results.h"

/// For development: sample results of the platform SDK, with the outcomes that `States` asks for.
class DataGenerator {
public:
    static DataGenerator& Instance();

    /// A success, unless the state names another flag.
    Nerio::LoginRet LoginData() const;

    /// Nothing unless the state names a flag.
    std::optional<Nerio::WakeupRet> WakeupData() const;

    CallbackStates States = CallbackStates::Load().value_or(CallbackStates());
};
