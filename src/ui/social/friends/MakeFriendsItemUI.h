#pragma once

#include "data/records/MyFriend.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class Image;
class LanguageLabel;
class Text;

/// A player found by the search, with the button that asks him for friendship. A tap opens his profile.
class MakeFriendsItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void Init(int index);
    void OnClick();
    void MakeFriend();

private:
    REFLECT(MakeFriendsItemUI, Component, Fields(Bg, Avatar, LvIcon, Name, ScoreText, State, StateColors, Btn),
            Actions(OnClick, MakeFriend));

    static Task<> IMakeFriend(int64_t playerId);

    Ref<Node> Bg;
    Ref<Node> Avatar;
    Ref<Image> LvIcon;
    Ref<Text> Name;
    Ref<Text> ScoreText;
    Ref<LanguageLabel> State;
    std::vector<Color> StateColors;
    Ref<Node> Btn;

    Shared<MyFriend> Friend;
    int Index = 0;
};
