#pragma once

#include "engine/core/Signal.h"
#include "platform/nerio/CrashEvent.h"
#include "platform/nerio/Results.h"

namespace Nerio {

/// The Signal, and the Callback, that go with a parameter list.
template <class Function>
struct EventTypes;
template <class... Args>
struct EventTypes<void(Args...)> {
    using Event = Signal<Args...>;
    using Delegate = Callback<Args...>;
};

#define NERIO_EVENT(event, delegate, raise, ...) using delegate = EventTypes<void(__VA_ARGS__)>::Delegate;
#include "platform/nerio/Events.inc"
#undef NERIO_EVENT
using CrashReportMessageDelegate = CrashEvent<std::string>::Delegate;
using CrashReportDataDelegate = CrashEvent<std::vector<char>>::Delegate;

/// Where the results of the platform SDK reach the game, on the main thread. One that nobody has joined is dropped.
///
///     NerioEvent::Instance().LoginEvent.Join(this, &Plugin::OnLogin);
class NerioEvent {
public:
    static NerioEvent& Instance() {
        static NerioEvent instance;
        return instance;
    }

#define NERIO_EVENT(event, delegate, raise, ...)                                                                       \
    EventTypes<void(__VA_ARGS__)>::Event event;                                                                        \
    static void raise(const auto&... arguments) { Instance().event.Raise(arguments...); }
#include "platform/nerio/Events.inc"
#undef NERIO_EVENT

    CrashEvent<std::string> CrashReportMessageEvent;
    CrashEvent<std::vector<char>> CrashReportDataEvent;
    static std::string HandleCrashMessageNotify() { return Instance().CrashReportMessageEvent.Raise(); }
    static std::vector<char> HandleCrashDataNotify() { return Instance().CrashReportDataEvent.Raise(); }
};

} // namespace Nerio
