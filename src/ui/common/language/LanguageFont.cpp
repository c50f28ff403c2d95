/*
 * Sets the language's font on a text at each enabling and, while enabled, at each change of
 * language.
 */
#include "ui/common/language/LanguageFont.h"

#include "data/LanguagesTool.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(LanguageFont);

void LanguageFont::ApplyTo(Text& text) {
    // Without a game font the text keeps the font and spacing it has.
    if (!LanguagesTool::GameFont) {
        return;
    }
    text.SetFont(*LanguagesTool::GameFont);
    if (LanguagesTool::NeedChangeLineSpacing) {
        text.SetLineSpacing(1);
    }
}

void LanguageFont::resetLabel() {
    const Ref<LanguageLabel> label = Get<LanguageLabel>();
    // An enabled label decides on the font itself, by its `ChangeFont`; a disabled one does not,
    // so the font is set here.
    if (!label || !label->Enabled()) {
        ApplyTo(*Get<Text>());
    }
}

void LanguageFont::OnEnable() {
    resetLabel();
    LanguagesTool::OnLanguageChange.Join(this, &LanguageFont::resetLabel);
}

void LanguageFont::OnDisable() {
    LanguagesTool::OnLanguageChange.Leave(this);
}
