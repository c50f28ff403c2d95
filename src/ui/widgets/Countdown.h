#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Signal.h"
#include "engine/scene/ActionCall.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

class Text;

enum class CountdownFormat {
    Clock,          ///< 01:02:03; hours run past 24
    MinutesSeconds, ///< 62:03
    Days,           ///< "2d 03h" from a day up, else as Clock
    Largest,        ///< "2d", "3h", "5m" or "12s": only the largest unit
};
REFLECT_ENUM(CountdownFormat, Clock, MinutesSeconds, Days, Largest);

/// A text that counts down to a moment on the engine's clock. It shows whole seconds rounded up, so that it reads 0
/// only at the end; at zero it raises `Finished` once and runs its `finish` action. Shown again, it goes on from
/// where the moment stands.
///
///     <Text bind="Remaining"><Countdown format="Days" finish="OnRenew"/></Text>
///     Remaining->Get<Countdown>()->CountFrom(answer.remaintime());
class Countdown : public Component {
public:
    /// Starts from that many seconds; 0 or less shows 0 and finishes at once.
    void CountFrom(double seconds);
    void Stop();
    /// The seconds still to go, 0 when stopped or done.
    double SecondsLeft() const;

    /// The text of that many whole seconds.
    static std::string FormatSeconds(std::int64_t seconds, CountdownFormat format);
    /// Whole seconds shown for a remainder: rounded up.
    static std::int64_t ShownSeconds(double seconds);

    /// A text key that takes the time as its one parameter, such as "[[free_in]]"; empty shows the time alone.
    std::string Key;
    CountdownFormat Format = CountdownFormat::Clock;
    Signal<> Finished;

    void OnEnable() override;

private:
    REFLECT(Countdown, Component, Fields(Key, Format), Optional(Target, Finish));

    Task<> ITick();
    void Show(std::int64_t seconds);

    /// The text shown; the node's own by default.
    Ref<Text> Target;
    ActionCall Finish;
    double endsAt = 0;
    bool running = false;
    TaskHandle ticking;
};
