#pragma once

#include "engine/scene/Node.h"

class Text;

/// Gives a text that has no LanguageLabel the font of the current language.
class LanguageFont : public Component {
public:
    static void ApplyTo(Text& text);

    void resetLabel();

private:
    REFLECT(LanguageFont, Component, Requires(Text));

    void OnEnable() override;
    void OnDisable() override;
};
