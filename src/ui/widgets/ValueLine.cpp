/*
 * Fills the three parts of a line and switches off the node of a part with nothing to show: an
 * empty value, an empty label key or a name that finds no sprite.
 */
#include "ui/widgets/ValueLine.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(ValueLine);

void ValueLine::Show(std::string_view value) {
    Value->SetText(value);
    Value->GetNode()->SetActive(!value.empty());
}

void ValueLine::SetLabel(std::string_view key, std::vector<std::string> params) {
    Label->UpdateValue(key);
    Label->UpdateParams(std::move(params));
    Label->GetNode()->SetActive(!key.empty());
}

void ValueLine::SetIcon(std::string_view sprite) {
    const auto picture = Sprite::Find(sprite);
    Icon->SetSprite(picture);
    Icon->GetNode()->SetActive(static_cast<bool>(picture));
}
