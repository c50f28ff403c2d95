#pragma once

#include "platform/voice/INimbrelVoiceEngine.h"

namespace Nimbrel::Murrel {

/// Hands out the process's one voice engine.
class NimbrelVoice {
public:
    /// Throws NativeError if the voice library cannot be reached, and tries again at the next call.
    static INimbrelVoiceEngine& GetEngine();
};

} // namespace Nimbrel::Murrel
