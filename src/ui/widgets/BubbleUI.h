#pragma once

#include "engine/scene/Node.h"

class LanguageLabel;

/// A speech or tip bubble that pops in, stays for a while and pops out.
class BubbleUI : public Component {
public:
    void SetStr(std::string_view textStr);
    void SetParams(std::vector<std::string> pms);

    /// Does nothing while its node is hidden or it has no text.
    void Show(float durTime);
    void Hide();

    /// The text last set.
    std::string CurtTextStr;

    void OnEnable() override;

private:
    REFLECT(BubbleUI, Component, Fields(tipsText), Actions(SetStr, Show, Hide));

    Task<> IShowTips(float durTime);

    Ref<LanguageLabel> tipsText;
    TaskHandle c;
};
