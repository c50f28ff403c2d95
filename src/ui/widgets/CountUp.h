#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

class Text;

/// A whole number that runs up (or down) to its new value over a short time, on the text it writes to. A new target
/// while it runs goes on from the number shown.
///
///     <Text bind="Gold" style="number"><CountUp/></Text>   ...   Gold->Get<CountUp>()->CountTo(player.gold);
class CountUp : public Component {
public:
    static constexpr float DefaultSeconds = 0.6F;

    void CountTo(std::int64_t target, float seconds = DefaultSeconds);
    /// At once, with no run.
    void Set(std::int64_t value);
    std::int64_t Shown() const { return shown; }

    /// The number shown after `share` (0 to 1) of the run from `from` to `to`: whole, and at the end exactly `to`.
    static std::int64_t Between(std::int64_t from, std::int64_t to, float share);

    /// Grouped as "12,500"; off shows the bare digits.
    bool Grouped = true;
    /// Written before the number, such as "×".
    std::string Prefix;

private:
    REFLECT(CountUp, Component, Fields(Grouped, Prefix));

    Task<> IRun(std::int64_t from, std::int64_t to, float seconds);
    void Write(std::int64_t value);

    std::int64_t shown = 0;
    TaskHandle running;
};
