#pragma once

#include "engine/core/Log.h"

namespace Nerio {

class NerioUtil {
public:
    /// A diagnostic line of the SDK's wrapper, behind its tag.
    static void Log(std::string_view text) { ::Log::Debug("Nerio:{}", text); }
};

} // namespace Nerio
