#pragma once

#include "platform/native/EntryPoint.h"
#include "platform/voice/Codes.h"

namespace Nimbrel::Murrel {

/// The entry points of the voice library, each called like a static function.
class MurrelConnector {
public:
    static constexpr const char* LibName = "Murrel";
    static inline NativeLibrary Library{LibName};

#define MURREL_ENTRY_POINT(Result, name, parameters) static inline EntryPoint<Result parameters> name{Library, #name};
#include "platform/voice/EntryPoints.inc"
#undef MURREL_ENTRY_POINT
};

} // namespace Nimbrel::Murrel
