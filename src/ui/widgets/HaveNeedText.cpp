/*
 * Colours the count held by whether it reaches the need: 5/5 is enough, 4/5 is short.
 */
#include "ui/widgets/HaveNeedText.h"

#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

REGISTER(HaveNeedText);

std::string HaveNeedText::Format(std::int64_t have, std::int64_t need) {
    return fmt::format("<color={}>{}</color>/{}", have < need ? ShortColor : EnoughColor, have, need);
}

void HaveNeedText::Show(std::int64_t have, std::int64_t need) {
    const Ref<Text> text = Get<Text>();
    // Without rich text the colour tags would not act as tags.
    text->SetRich(true);
    text->SetWrap(false);
    text->SetText(Format(have, need));
}
