#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Node.h"

#include <string>

class Image;
class Text;

/// What both kinds of clan chat line show beside their text: the sender's picture, his league and the time of sending.
class GuildChatLine : public Component {
public:
    /// "hh:mm" for today, else "MM.dd".
    static std::string SendTimeText(DateTime sendAt);

protected:
    /// A score of -1 stands for a line without its sender's details: it shows the player's own.
    void ShowSender(const std::string& avatarKey, int score) const;
    void ShowTime(DateTime sendAt) const;

    Ref<Text> TimeLabel;
    Ref<Node> Avatar;
    Ref<Image> LvIcon;

private:
    REFLECT(GuildChatLine, Component, Fields(TimeLabel, Avatar, LvIcon));
};
