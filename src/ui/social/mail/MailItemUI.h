#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class Button;
class Image;
class LanguageLabel;
class Sprite;
class Text;
struct MyFriendMail;
struct MyMail;

/// A row of the mailbox: whether it is new, read or still holds something, its title and its date.
class MailItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void Init(int index);
    void OnClick();

private:
    REFLECT(MailItemUI, Component, Fields(Bg, Icon, NoReceiveSpr, NoReadSpr, ReadedSpr, Title, Time, NewTag, Btn),
            Actions(OnClick));

    void ShowIcon(bool holdsSomething, bool isRead) const;
    Task<> IRead();

    Ref<Node> Bg;
    Ref<Image> Icon;
    Shared<Sprite> NoReceiveSpr;
    Shared<Sprite> NoReadSpr;
    Shared<Sprite> ReadedSpr;
    Ref<LanguageLabel> Title;
    Ref<Text> Time;
    Ref<Node> NewTag;
    Ref<Button> Btn;

    Shared<MyMail> Mail;
    Shared<MyFriendMail> FriendMail;
    int Index = 0;
};
