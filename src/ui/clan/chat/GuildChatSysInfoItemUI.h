#pragma once

#include "engine/core/maths/Color.h"
#include "protocol/msg.pb.h"
#include "ui/clan/chat/GuildChatLine.h"

class LanguageLabel;

/// A line of the clan's own: a member joined, changed job, left or was expelled.
class GuildChatSysInfoItemUI : public GuildChatLine {
public:
    void Init(const std::string& content, Msg::ClanChatType type, DateTime sendAt);
    /// Names the job in the language of the moment.
    void RefreshLanguage();

private:
    REFLECT(GuildChatSysInfoItemUI, GuildChatLine, Fields(Content, color2));

    void OnCreate() override;

    Ref<LanguageLabel> Content;
    Color color2 = Color::White;
    std::string Param1;
    std::string Param2Tag;
};
