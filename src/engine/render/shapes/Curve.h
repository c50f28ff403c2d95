#pragma once

#include <algorithm>
#include <vector>

/// A smooth line through evenly spaced values, read from 0 to 1.
template <class Value>
class Curve {
public:
    /// A closed curve comes back to its first value at 1.
    explicit Curve(std::vector<Value> values, bool isClosed = false) : values(std::move(values)), isClosed(isClosed) {}

    Value At(float along) const {
        const int spans = isClosed ? Count() : Count() - 1;
        if (spans == 0) {
            return values.front();
        }
        const float place = std::clamp(along, 0.0f, 1.0f) * static_cast<float>(spans);
        const int index = std::min(static_cast<int>(place), spans - 1);
        const float t = place - static_cast<float>(index);
        const Value from = Knot(index);
        const Value to = Knot(index + 1);
        const Value leaving = (to - Knot(index - 1)) * 0.5f;
        const Value arriving = (Knot(index + 2) - from) * 0.5f;
        const Value rise = to - from;
        return from +
               t * (leaving + t * (3.0f * rise - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * rise)));
    }

private:
    int Count() const { return static_cast<int>(values.size()); }

    /// An open curve runs straight on beyond its ends.
    Value Knot(int index) const {
        if (isClosed) {
            return values[(index + Count()) % Count()];
        }
        if (index < 0) {
            return 2.0f * values[0] - values[1];
        }
        return index < Count() ? values[index] : 2.0f * values.back() - values[Count() - 2];
    }

    std::vector<Value> values;
    bool isClosed;
};
