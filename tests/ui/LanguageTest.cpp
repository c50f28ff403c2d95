#include "data/LanguagesTool.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"

#include <gtest/gtest.h>

namespace {

TEST(Language, ALabelHoldsOneKeyAndFollowsTheLanguage) {
    LanguagesTool::SetFonts({.GameFont = "Noto Sans CJK SC", .RFont = "Noto Sans CJK JP"});
    const auto label = Templates::Parse(R"(<Label case="upper"/>)", "label")->Instantiate<LanguageLabel>();
    const std::pair<const char*, const char*> cases[] = {
        {"plain text", "plain text"},
        {"]] before [[", "]] before [["},
        {"a<size=9>[[language_name]]b[[other]]c", "A<size=9>简体中文B"},
        {"[[no_such_key]]", "KEY不存在"},
    };
    for (const auto& [value, shown] : cases) {
        label->UpdateValue(value);
        EXPECT_EQ(label->GetText()->GetText(), shown);
    }

    label->UpdateValue("[[language_name]]");
    LanguagesTool::ResetLanguage("Japanese");
    EXPECT_EQ(label->GetText()->GetText(), "KEY不存在");
    EXPECT_EQ(label->GetText()->GetFont(), "Noto Sans CJK JP");
    LanguagesTool::ResetLanguage("Chinese");
    EXPECT_EQ(label->GetText()->GetText(), "简体中文");
    Scenes::Clear();
}

} // namespace
