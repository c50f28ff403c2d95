#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <string_view>

class Text;

/// "have/need", such as the parts toward an upgrade: green once there are enough, red while short. On the text it
/// writes to.
///
///     <Text bind="Parts"><HaveNeedText/></Text>   ...   Parts->Get<HaveNeedText>()->Show(ship.ArmorPices, need);
class HaveNeedText : public Component {
public:
    void Show(std::int64_t have, std::int64_t need);

    /// The text, with the colour tags of the state around the count held.
    static std::string Format(std::int64_t have, std::int64_t need);

    static constexpr std::string_view EnoughColor = "#9FF110FF";
    static constexpr std::string_view ShortColor = "#FF0000FF";

private:
    REFLECT(HaveNeedText, Component);
};
