#pragma once

#include "engine/scene/Node.h"

class LanguageLabel;

/// The toast: a short line that stays a moment, then floats up and fades. There is at most one.
class TextTipsMgr : public Component {
public:
    static inline Ref<TextTipsMgr> Ins;

    /// Shows the text on the live toast, wherever that is, or else on a new one under `parent`.
    static void Create(const Ref<Node>& parent, std::string_view tips, std::vector<std::string> pms = {});

    void Show(std::string_view text, std::vector<std::string> pms);
    /// How long the text that was just shown stays before it fades.
    void SetWaitTime(float seconds) { waitTime = seconds; }

    void OnCreate() override;
    void OnDisable() override;

private:
    REFLECT(TextTipsMgr, Component, Fields(Line));

    Task<> IShow();
    /// From 0, at rest, to 1, gone.
    void ShowFade(float k) const;

    Ref<LanguageLabel> Line;
    float waitTime = 0;
    TaskHandle C;
};
