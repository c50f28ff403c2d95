#include "ui/widgets/ChatList.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/ScrollView.h"
#include "ui/widgets/ChatLineView.h"

REGISTER(ChatList);

Ref<Node> ChatList::Container() const {
    if (Content) {
        return Content;
    }
    const Ref<ScrollView> scroll = Scroll ? Scroll : Get<ScrollView>();
    return scroll ? scroll->GetContent()->GetNode() : GetNode();
}

Ref<ChatLineView> ChatList::NewLine() {
    const Ref<Node> container = Container();
    if (!pattern) {
        if (container->ChildCount() == 0) {
            return nullptr;
        }
        pattern = container->Child(0);
        pattern->SetActive(false);
    }
    const Ref<Node> line = pattern->Instantiate(container);
    line->SetActive(true);
    const Ref<ChatLineView> view = line->Get<ChatLineView>();
    lines.push_back(view);
    return view;
}

void ChatList::Clear() {
    building.Stop();
    for (const Ref<ChatLineView>& line : lines) {
        if (line) {
            line->GetNode()->Destroy();
        }
    }
    lines.clear();
}

void ChatList::Rebuild(int count, Filler fill) {
    Clear();
    building = Start(IBuild(count, std::move(fill)));
}

Task<> ChatList::IBuild(int count, Filler fill) {
    int builtThisFrame = 0;
    for (int index = FirstShown(count); index < count; ++index) {
        if (const Ref<ChatLineView> line = NewLine()) {
            fill(*line, index);
        }
        if (++builtThisFrame == LinesPerFrame) {
            builtThisFrame = 0;
            ScrollToNewest();
            co_await NextFrame();
        }
    }
    ScrollToNewest();
}

void ChatList::Append(const std::function<void(ChatLineView& line)>& fill) {
    if (const Ref<ChatLineView> line = NewLine()) {
        fill(*line);
    }
    while (static_cast<int>(lines.size()) > MostLines) {
        if (lines.front()) {
            lines.front()->GetNode()->Destroy();
        }
        lines.erase(lines.begin());
    }
    if (!Building()) {
        ScrollToNewest();
    }
}

void ChatList::ScrollToNewest() const {
    const Ref<ScrollView> scroll = Scroll ? Scroll : Get<ScrollView>();
    if (scroll) {
        scroll->ScrollToEnd();
    }
}
