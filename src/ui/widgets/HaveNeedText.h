#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

class Text;

/// "have/need", such as the parts toward an upgrade: green once there are enough, red while short. On the text it
/// writes to.
///
///     <Text bind="Parts"><HaveNeedText/></Text>   ...   Parts->Get<HaveNeedText>()->Show(ship.ArmorPices, need);
class HaveNeedText : public Component {
public:
    void Show(std::int64_t have, std::int64_t need);

    /// The text, with the colour tags of the state.
    static std::string Format(std::int64_t have, std::int64_t need);

private:
    REFLECT(HaveNeedText, Component);
};
