// Every entry point that no other file of the library defines does nothing, and returns its failure value.

#include "platform/local/FailureValue.h"
#include "platform/voice/Codes.h"

using namespace Nimbrel::Murrel;

template <>
ErrorNo FailureValue() {
    return ErrorNo::FunctionNotSupport;
}

template <>
DeviceState FailureValue() {
    return DeviceState::Unconnected;
}

#define MURREL_ENTRY_POINT(Result, name, parameters)                                                                   \
    NATIVE_EXPORT [[gnu::weak]] Result name parameters {                                                               \
        return FailureValue<Result>();                                                                                 \
    }
#include "platform/voice/EntryPoints.inc"
