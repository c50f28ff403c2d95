/*
 * Draws a member's message as name, colon and words, tinting the words when they are the player's
 * own. Name and words are made literal first, so only the colour tag added here acts as markup.
 */
#include "ui/clan/chat/GuildChatTextItemUI.h"

#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"

REGISTER(GuildChatTextItemUI);

namespace {

constexpr std::string_view OwnWordsColor = "#889FA7FF";

} // namespace

void GuildChatTextItemUI::Init(const std::string& abbr, int score, const std::string& name, const std::string& content,
                               DateTime sendAt, bool isSelf) {
    const std::string words = Markup::Literal(content);
    const std::string said = isSelf ? fmt::format("<color={}>{}</color>", OwnWordsColor, words) : words;
    Content->SetText(Markup::Literal(name) + ":" + said);
    ShowSender(abbr, score);
    ShowTime(sendAt);
}
