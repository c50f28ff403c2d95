#pragma once

#include "platform/nerio/INerio.h"

namespace Nerio {

/// Hands out the process's one implementation of the platform SDK.
class HeskPlatform {
public:
    static constexpr const char* Version = "1.0.0";

    /// Whoever uses it first calls its `Init`.
    static INerio& Instance();

    static void SetPCDebug(bool open) { isPcDebug = open; }
    static bool GetPCDebug() { return isPcDebug; }

private:
    static inline bool isPcDebug = false;
};

} // namespace Nerio
