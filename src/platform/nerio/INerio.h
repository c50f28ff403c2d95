#pragma once

#include "platform/native/NativeTypes.h"
#include "platform/nerio/Parameters.h"

namespace Nerio {

/// The platform SDK. An operation returns at once; what it brings about arrives later through `NerioEvent`.
class INerio {
public:
    virtual ~INerio() = default;

    virtual void Init() = 0;

#define NERIO_OPERATION(Result, name, parameters, onAndroid) virtual Result name parameters = 0;
#include "platform/nerio/Operations.inc"
#undef NERIO_OPERATION
};

} // namespace Nerio
