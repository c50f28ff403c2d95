#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

class Image;
class LanguageLabel;
class Text;

/// A centred line of a label, an icon and a value, such as "Power [icon] 1,250". Either end may be left empty.
///
///     <ValueLine bind="Power" label="[[profile_power]]" icon="icons/trophy"/>
///     Power->Show(FormatGrouped(power));
class ValueLine : public Component {
public:
    void Show(std::string_view value);
    void SetLabel(std::string_view key, std::vector<std::string> params = {});
    void SetIcon(std::string_view sprite);

private:
    REFLECT(ValueLine, Component, Fields(Label, Icon, Value));

    Ref<LanguageLabel> Label;
    Ref<Image> Icon;
    Ref<Text> Value;
};
