#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include <deque>

class Image;
class Sprite;
class Text;

/// What a player has said: either words or a picture.
struct TBattleChatItem {
    std::string name;
    std::string content;
    Shared<Sprite> spr;
};

/// The ticker of what is said in a battle. It shows one line at a time, and hurries while more are waiting.
class BattleChatTextContentUI : public Component {
public:
    /// Dropped while the ticker is hidden.
    void AddChatText(TBattleChatItem item);

    void OnFrame() override;

private:
    REFLECT(BattleChatTextContentUI, Component, Fields(Line, Words, Ima));

    void Dequeue();

    Ref<Node> Line;
    Ref<Text> Words;
    Ref<Image> Ima;

    std::deque<TBattleChatItem> Items;
    /// The seconds for which the line has shown its content.
    float overTime = 0;
};
