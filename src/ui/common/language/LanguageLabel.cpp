/*
 * Composes the shown text from `Value` and `Params` whenever one of them is set, the label is
 * enabled or the language changes. `Value` keeps the text as it was given, so every pass starts
 * from the key and not from an earlier translation. Apart from the labels, a hook set up here
 * translates plain texts.
 */
#include "ui/common/language/LanguageLabel.h"

#include "data/LanguagesTool.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "protocol/Common.h"
#include "ui/common/language/LanguageFont.h"

REGISTER(LanguageLabel);

namespace {

using CharCase = LanguageLabel::CharCase;

std::string InCase(std::string_view text, CharCase charCase) {
    switch (charCase) {
    case CharCase::UPPER:
        return ToUpper(text);
    case CharCase::lower:
        return ToLower(text);
    case CharCase::Title:
        return Common::TitleStr(text);
    case CharCase::FirstUp:
        return Common::FirstUp(text);
    case CharCase::None:
        break;
    }
    return std::string(text);
}

/// Texts that a template wrote with a key follow the language without needing a label.
bool TranslatePlainTexts() {
    Text::Translate = [](const std::string& written) { return LanguagesTool::Compose(written); };
    LanguagesTool::OnLanguageChange.Join(Object::Forever(), &Text::Retranslate);
    return true;
}

// Its initialiser is what installs the hook, at static initialisation, with no call from
// elsewhere.
[[maybe_unused]] const bool PlainTextsAreTranslated = TranslatePlainTexts();

} // namespace

void LanguageLabel::UpdateValue(std::string_view v) {
    Value = v;
    resetLabel();
}

void LanguageLabel::UpdateParams(std::vector<std::string> pms) {
    Params = std::move(pms);
    resetLabel();
}

void LanguageLabel::Show(std::string_view v, std::vector<std::string> pms) {
    // Stored without a reset of its own, so the text is composed once, with the new value and new
    // parameters together.
    Params = std::move(pms);
    UpdateValue(v);
}

void LanguageLabel::resetLabel() {
    const Ref<Text> text = GetText();
    // Tags and what a player wrote are spared: brackets there are no key, and their case stays.
    bool hasKey = false;
    const std::string composed = Markup::RewriteWords(Value, [&](std::string_view words) {
        hasKey = LanguagesTool::HasKey(words);
        return LanguagesTool::Compose(words, Params);
    });
    // Text without a key is shown as given, with neither `Case` nor the language's font applied.
    if (!hasKey) {
        text->SetText(Value);
        return;
    }
    // The case is changed in a second pass, after composing, because the keys must be looked up as
    // they were written.
    text->SetText(Markup::RewriteWords(composed, [this](std::string_view words) { return InCase(words, Case); }));
    if (ChangeFont) {
        LanguageFont::ApplyTo(*text);
    }
}

Ref<Text> LanguageLabel::GetText() const {
    return Get<Text>();
}

void LanguageLabel::OnEnable() {
    // A disabled label has left the signal and may have missed a change of language, so it catches
    // up before joining again.
    resetLabel();
    LanguagesTool::OnLanguageChange.Join(this, &LanguageLabel::resetLabel);
}

void LanguageLabel::OnDisable() {
    LanguagesTool::OnLanguageChange.Leave(this);
}
