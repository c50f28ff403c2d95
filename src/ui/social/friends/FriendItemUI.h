#pragma once

#include "data/records/MyFriend.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class Image;
class LanguageLabel;
class Text;

/// A friend in the friend list, with gold to send, the private chat and the delete button. A tap opens his profile.
class FriendItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void Init(int index);
    void OnClick();
    void SendGold();
    void DelFriend();
    void ShowChat();

private:
    REFLECT(FriendItemUI, Component, Fields(Bg, Avatar, LvIcon, Name, State, DelBtn, SendGoldBtn, ChatBtn, StateColors),
            Actions(OnClick, SendGold, DelFriend, ShowChat));

    Task<> ISendGold(int64_t friendId);
    static Task<> IDel(int64_t friendId);

    Ref<Node> Bg;
    Ref<Node> Avatar;
    Ref<Image> LvIcon;
    Ref<Text> Name;
    Ref<LanguageLabel> State;
    Ref<Node> DelBtn;
    Ref<Node> SendGoldBtn;
    Ref<Node> ChatBtn;
    std::vector<Color> StateColors;

    Shared<MyFriend> Friend;
    int Index = 0;
};
