#include "ui/common/language/LanguageLabel.h"

#include "data/LanguagesTool.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "protocol/Common.h"
#include "ui/common/language/LanguageFont.h"

REGISTER(LanguageLabel);

namespace {

using CharCase = LanguageLabel::CharCase;

/// The tags of rich text keep their case, or they would stop being tags.
std::string ChangeOutsideTags(std::string_view text, std::string (*change)(std::string_view)) {
    std::string changed;
    for (auto close = text.find('>', text.find('<')); close != std::string_view::npos;
         close = text.find('>', text.find('<'))) {
        const auto open = text.find('<');
        changed += change(text.substr(0, open));
        changed += text.substr(open, close + 1 - open);
        text.remove_prefix(close + 1);
    }
    return changed + change(text);
}

std::string InCase(const std::string& text, CharCase charCase) {
    switch (charCase) {
    case CharCase::UPPER:
        return ChangeOutsideTags(text, &ToUpper);
    case CharCase::lower:
        return ChangeOutsideTags(text, &ToLower);
    case CharCase::Title:
        return ChangeOutsideTags(text, &Common::TitleStr);
    case CharCase::FirstUp:
        return Common::FirstUp(text);
    case CharCase::None:
        break;
    }
    return text;
}

/// Texts that a template wrote with a key follow the language without needing a label.
bool TranslatePlainTexts() {
    Text::Translate = [](const std::string& written) { return LanguagesTool::Compose(written); };
    LanguagesTool::OnLanguageChange.Join(Object::Forever(), &Text::Retranslate);
    return true;
}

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
    Params = std::move(pms);
    UpdateValue(v);
}

void LanguageLabel::resetLabel() {
    const Ref<Text> text = GetText();
    if (!LanguagesTool::HasKey(Value)) {
        text->SetText(Value);
        return;
    }
    text->SetText(InCase(LanguagesTool::Compose(Value, Params), Case));
    if (ChangeFont) {
        LanguageFont::ApplyTo(*text);
    }
}

Ref<Text> LanguageLabel::GetText() const {
    return Get<Text>();
}

void LanguageLabel::OnEnable() {
    resetLabel();
    LanguagesTool::OnLanguageChange.Join(this, &LanguageLabel::resetLabel);
}

void LanguageLabel::OnDisable() {
    LanguagesTool::OnLanguageChange.Leave(this);
}
