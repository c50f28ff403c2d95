#pragma once

#include "engine/core/strings/TextForm.h"
#include "engine/scene/Node.h"

class Text;

/// Keeps its text in the current language: Value is plain text, or holds one "[[key]]".
class LanguageLabel : public Component {
public:
    enum class CharCase { UPPER, lower, Title, FirstUp, None };

    void UpdateValue(std::string_view v);
    /// Pass what a player wrote through Markup::Literal.
    void UpdateParams(std::vector<std::string> pms);
    /// Both at once.
    void Show(std::string_view v, std::vector<std::string> pms);
    void resetLabel();

    Ref<Text> GetText() const;

    std::string Value;
    CharCase Case = CharCase::UPPER;
    std::vector<std::string> Params;
    bool ChangeFont = true;

private:
    REFLECT(LanguageLabel, Component, Fields(Value, Case, Params, ChangeFont), Actions(UpdateValue, resetLabel));

    void OnEnable() override;
    void OnDisable() override;
};

REFLECT_ENUM(LanguageLabel::CharCase, UPPER, lower, Title, FirstUp, None);
