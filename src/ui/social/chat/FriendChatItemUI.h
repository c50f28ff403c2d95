#pragma once

#include "data/records/MyFriend.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class Button;
class Image;
class LanguageLabel;
class Text;

/// A friend beside the private chat, with his state and a mark for lines not yet read. A tap chats with him.
class FriendChatItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void OnClick();

private:
    REFLECT(FriendChatItemUI, Component, Fields(Bg, Avatar, LvIcon, Name, State, StateColors, Btn, Dot),
            Actions(OnClick));

    Ref<Node> Bg;
    Ref<Node> Avatar;
    Ref<Image> LvIcon;
    Ref<Text> Name;
    Ref<LanguageLabel> State;
    std::vector<Color> StateColors;
    Ref<Button> Btn;
    Ref<Node> Dot;
    int Index = 0;
};
