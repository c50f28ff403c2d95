/*
 * Queues chat items and shows them one after another on a single line. AddChatText starts an idle
 * line at once; otherwise OnFrame calls Dequeue when the current item's time is up, and an empty
 * queue then hides the line.
 */
#include "ui/battle/chat/BattleChatTextContentUI.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER(BattleChatTextContentUI);

namespace {

constexpr float LineSeconds = 3;
constexpr float HurriedSeconds = 1;

} // namespace

void BattleChatTextContentUI::AddChatText(TBattleChatItem item) {
    if (!GetNode()->ActiveInScene()) {
        return;
    }
    Items.push_back(std::move(item));
    if (!Line->Active()) {
        Dequeue();
    }
}

void BattleChatTextContentUI::OnFrame() {
    overTime += Time::Delta();
    // An item that has shown for 2 of its 3 seconds gives way on the next frame once another
    // arrives.
    if (Line->Active() && overTime >= (Items.empty() ? LineSeconds : HurriedSeconds)) {
        Dequeue();
    }
}

void BattleChatTextContentUI::Dequeue() {
    overTime = 0;
    Line->SetActive(!Items.empty());
    if (Items.empty()) {
        return;
    }
    const TBattleChatItem& item = Items.front();
    Words->SetText(item.name + item.content);
    Ima->SetSprite(item.spr);
    Ima->GetNode()->SetActive(static_cast<bool>(item.spr));
    // Popped last, because `item` refers into the queue.
    Items.pop_front();
}
