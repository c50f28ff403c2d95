#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/ActionCall.h"
#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

class BubbleUI;
class Button;
class Image;

/// Makes a button swell under the finger, repeat while it is held, and tell why it is disabled.
class ButtonTouch : public Component, public PressListener {
public:
    /// `tipsTextStr` is what a release on the disabled button shows.
    void SetInteractable(bool active, std::string_view tipsTextStr = {});
    void SetCanScale(bool canScale) { CanScale = canScale; }
    void SetTipsText(std::string_view tipsText, std::string_view tipsParam);
    /// The parameters of the tip bubble, if there is one.
    void SetParams(std::vector<std::string> pms);

    Ref<Button> GetButton() const;

    float ToScale = 1.1F;
    /// If cleared, it ignores touches; the button itself still hears of them.
    bool CanScale = true;
    std::string DisableSound;
    ActionCall DownContinueEvent;
    /// On the release of a press that did not become a hold.
    ActionCall ClickEvent;
    std::string TipsText;
    std::string TipsParam;

    void OnCreate() override;
    void OnEnable() override;
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

private:
    REFLECT(ButtonTouch, Component, Optional(img, tips),
            Fields(ToScale, normalColor, disabledColor, disabledTint, CanScale, DisableSound, DownContinueEvent,
                   ClickEvent),
            Requires(Button));

    Task<> IHold();
    void SpringBack();
    void ExplainDisabled() const;

    /// Tinted by the state. Without one, the disabled button turns grey.
    Ref<Image> img;
    Ref<BubbleUI> tips;
    Ref<Button> btn;
    Vec3 oriScale{1};
    Color originalColor;
    Color normalColor{1, 1, 1, 0.8F};
    Color disabledColor{1, 1, 1, 0.3F};
    /// Darkens the whole button, over its grey, while it is disabled: a grey of a light picture still reads as lit.
    Color disabledTint;
    TaskHandle DownEventC;
    /// This press has become a hold.
    bool BeginDownC = false;
    bool swollen = false;
};
