#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Image;
class LanguageLabel;
class Sprite;

/// The button of the microphone or the speaker: shows whether it is off, or open to the team or to all.
class VoiceSwitch : public Component {
public:
    enum State { Off, Team, All };

    /// The state that an entry of its panel stands for.
    static State OfOption(int index);

    void Show(int state);

private:
    REFLECT(VoiceSwitch, Component, Fields(Icon, Caption, OnSpr, OffSpr, SelectIcons));

    Ref<Image> Icon;
    Ref<LanguageLabel> Caption;
    Shared<Sprite> OnSpr;
    Shared<Sprite> OffSpr;
    /// The marks of the panel's entries, by state.
    std::vector<Ref<Node>> SelectIcons;
};
