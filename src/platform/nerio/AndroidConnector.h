#pragma once

#include "platform/native/EntryPoint.h"
#include "platform/nerio/Codes.h"

namespace Nerio {

/// The entry points of the platform SDK's native adapter, each called like a static function.
class AndroidConnector {
public:
    static inline NativeLibrary Library{"NerioAdapter", "A"};

#define NERIO_ENTRY_POINT(Result, name, parameters) static inline EntryPoint<Result parameters> name{Library, #name};
#include "platform/nerio/EntryPoints.inc"
#undef NERIO_ENTRY_POINT
};

} // namespace Nerio
