// Every entry point that no other file of the adapter defines does nothing, and returns its failure value.

#include "platform/local/FailureValue.h"
#include "platform/nerio/Codes.h"

using namespace Nerio;

#define NERIO_ENTRY_POINT(Result, name, parameters)                                                                    \
    NATIVE_EXPORT [[gnu::weak]] Result name parameters {                                                               \
        return FailureValue<Result>();                                                                                 \
    }
#include "platform/nerio/EntryPoints.inc"
