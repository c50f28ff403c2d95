#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "rules/ChatRecord.h"

#include <cstdint>
#include <string>
#include <vector>

class Image;
class LanguageLabel;
class Text;

/// The kinds of chat line, each with a part of its own in the row.
enum class ChatLineKind {
    Talk,    ///< a player's words, own ones on the right
    Request, ///< a part request or an application, with a button
    Room,    ///< an invitation to a team room, with a join button
    Result,  ///< the result of a room's battle
    System,  ///< a notice of the game or the clan
};

/// One row of a chat: it shows the part of its kind and hides the others. Players' names and words always go in as
/// literal runs; texts of the game are keys. Screens build it through `ChatList`.
///
///     line->ShowTalk(*ChatRecord::ParseTalk(chat.msg()), chat.sendat(), GameData::IsMe(chat.senderid()));
///     line->ShowNotice(ChatLineKind::Room, "[[room_invite]]", {Markup::Literal(name)}, {this, &Chat::Join});
class ChatLineView : public Component {
public:
    /// `sentAt` is in Unix seconds; 0 shows no time. A line that answers another player names him first.
    void ShowTalk(const ChatRecord& record, std::int64_t sentAt, bool isSelf, std::int64_t senderId = 0,
                  const std::string& replyName = {});
    /// A line of the game's words, with the button of its kind, if any, running `onAction`.
    void ShowNotice(ChatLineKind kind, std::string_view key, std::vector<std::string> params, Callback<> onAction = {},
                    std::int64_t sentAt = 0);

    ChatLineKind Kind() const { return kind; }

    /// What a tap on another player's talk does instead of opening his profile, such as a menu of its own.
    void SetTalkAction(Callback<> onTap) { talkAction = std::move(onTap); }

    void OnAction();
    void OnAvatar();

    /// "HH:MM" for today, else "MM.DD", in local time.
    static std::string TimeText(std::int64_t sentAt, std::int64_t now);

private:
    REFLECT(ChatLineView, Component, Fields(TalkPart, OwnTalkPart, NoticePart), Optional(ActionButton, ActionLabel),
            Actions(OnAction, OnAvatar));

    void ShowOnly(const Ref<Node>& part) const;
    static void FillTalk(const Ref<Node>& part, const ChatRecord& record, const std::string& time, bool isSelf,
                         const std::string& replyName);

    /// Children "Avatar", "Name", "Words", "Time" and an optional "League".
    Ref<Node> TalkPart;
    Ref<Node> OwnTalkPart;
    /// Children "Words" (a Label) and "Time".
    Ref<Node> NoticePart;
    Ref<Node> ActionButton;
    Ref<LanguageLabel> ActionLabel;
    Callback<> action;
    Callback<> talkAction;
    ChatLineKind kind = ChatLineKind::System;
    std::int64_t sender = 0;
};
