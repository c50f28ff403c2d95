#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class AlphaGroup;
class Image;
class LanguageLabel;

/// The panel in which the new player's tutorial speaks. It stays up from one text to the next.
class GuideTextDialog : public Component {
public:
    /// `delay` counts only while it is closed.
    void ShowText(const std::string& text, float delay);
    void Close();
    bool IsOpen() const { return isOpen; }

    /// Called when the text is up.
    Callback<> AnimationEndCallBack;

private:
    REFLECT(GuideTextDialog, Component, Fields(GuideText, Bg, CG, Shade));

    Task<> IShowText(float delay);
    void Open();
    void ReportUp();

    Ref<LanguageLabel> GuideText;
    Ref<Node> Bg;
    Ref<AlphaGroup> CG;
    Ref<Image> Shade;

    bool isOpen = false;
    TaskHandle delayed;
    Tween opening;
};
