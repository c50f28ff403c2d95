#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class Button;
class Image;
class Text;

/// The player's clan pinned under a clan ranking, or the note that he has none.
class OwnClanEntry : public Component {
public:
    /// Shows it, and makes it a button only when the list holds its place.
    void Show(const Msg::ClanData4Rank& clan, int listedRows);

    Signal<> Pressed;
    void OnClick();

private:
    REFLECT(OwnClanEntry, Component,
            Fields(Btn, SelfGuildContent, SelfGuildNoHasText, RankText4Guild, Name4Guild, Icon4Guild, MemberNum4Guild,
                   ScoreText4Guild, ChangeText4Guild, ChangeArrow4Guild),
            Actions(OnClick));

    Ref<Button> Btn;
    Ref<Node> SelfGuildContent;
    Ref<Node> SelfGuildNoHasText;
    Ref<Text> RankText4Guild;
    Ref<Text> Name4Guild;
    Ref<Image> Icon4Guild;
    Ref<Text> MemberNum4Guild;
    Ref<Text> ScoreText4Guild;
    Ref<Text> ChangeText4Guild;
    Ref<Image> ChangeArrow4Guild;
};
