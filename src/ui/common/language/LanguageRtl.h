#pragma once

#include "engine/scene/Node.h"

class Text;

/// Mirrors a left-aligned text when the language is written from right to left.
class LanguageRtl : public Component {
    REFLECT(LanguageRtl, Component, Requires(Text));

    void OnCreate() override;
};
