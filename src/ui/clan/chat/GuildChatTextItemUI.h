#pragma once

#include "ui/clan/chat/GuildChatLine.h"

/// A line that a clan member said. His words are drawn as written, never as markup.
class GuildChatTextItemUI : public GuildChatLine {
public:
    void Init(const std::string& abbr, int score, const std::string& name, const std::string& content, DateTime sendAt,
              bool isSelf);

private:
    REFLECT(GuildChatTextItemUI, GuildChatLine, Fields(Content));

    Ref<Text> Content;
};
