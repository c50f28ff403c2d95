#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Signal.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/ActionCall.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

class Text;

enum class CountdownFormat {
    Days,           ///< 01:02:03, and from a day on "2天 01:02:03": the game's usual remaining time
    Clock,          ///< 01:02:03; hours run past 24
    MinutesSeconds, ///< 62:03
    Largest,        ///< "2天", "3小时", "5分钟" or "12秒": only the largest unit
};
REFLECT_ENUM(CountdownFormat, Days, Clock, MinutesSeconds, Largest);

/// A text that counts down to a moment of the engine's date, which tests move. It shows whole seconds rounded up, so
/// that it reads 0 only at the end; at zero it raises `Finished` once and runs its `finish` action. Hidden, it stops;
/// shown again, it goes on from where the moment stands, and finishes then if the moment has passed.
///
///     <Text bind="Remaining"><Countdown finish="OnRenew"/></Text>
///     Remaining->Get<Countdown>()->CountFrom(answer.remaintime());       // or CountTo(GameData::TaskRefreshTime)
class Countdown : public Component {
public:
    /// Starts from that many seconds; 0 or less shows 0 and finishes at once.
    void CountFrom(double seconds);
    void CountTo(DateTime end);
    void Stop();
    /// The seconds still to go, 0 when stopped or done.
    double SecondsLeft() const;

    /// The text of that many whole seconds.
    static std::string FormatSeconds(std::int64_t seconds, CountdownFormat format);
    /// Whole seconds shown for a remainder: rounded up.
    static std::int64_t ShownSeconds(double seconds);

    /// A text key that takes the time as its one parameter, such as "[[free_in]]"; empty shows the time alone.
    std::string Key;
    CountdownFormat Format = CountdownFormat::Days;
    Signal<> Finished;
    /// Raised with the seconds shown whenever they change, for what follows the time, such as a price to finish now.
    Signal<std::int64_t> Ticked;

    void OnEnable() override;

private:
    REFLECT(Countdown, Component, Fields(Key, Format), Optional(Target, Finish));

    Task<> ITick();
    void Show(std::int64_t seconds);

    /// The text shown; the node's own by default.
    Ref<Text> Target;
    ActionCall Finish;
    DateTime endsAt;
    bool running = false;
    TaskHandle ticking;
    std::int64_t shownSeconds = -1;
};
