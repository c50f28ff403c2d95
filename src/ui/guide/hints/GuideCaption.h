#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class Image;
class LanguageLabel;
class Sprite;

/// The band across the screen on which a tutorial speaks.
class GuideCaption : public Component {
public:
    /// The captain swings in and a large title pops up, after `pause` seconds.
    void ShowHeadline(const std::string& text, float pause, const Callback<>& whenUp);
    /// The captain and his words slide in from the right.
    void ShowSpeech(const std::string& text, const Callback<>& whenUp);
    /// A line alone in the middle. With no `whenUp` it does not ask for a tap.
    void ShowLine(const std::string& text, const Callback<>& whenUp);
    void Hide();

    void SetSpeaker(const Shared<Sprite>& portrait);

    void OnAfterFrame() override;

private:
    REFLECT(GuideCaption, Component, Fields(Icon, Headline, Avatar, Speech, Line, Arrow));

    /// Clears the band and gives the sequence for what comes onto it.
    Tween Begin(float arrowFade, const Callback<>& whenUp);

    Ref<Image> Icon;
    Ref<LanguageLabel> Headline;
    Ref<Image> Avatar;
    Ref<LanguageLabel> Speech;
    Ref<LanguageLabel> Line;
    Ref<Node> Arrow;

    Tween entrance;
    Tween ArrowAnim;
};
