/*
 * Clones a hidden pattern row for each chat entry and keeps the clones in display order. A rebuild
 * runs as a task that may span several frames, and lines can be appended between its steps;
 * batchBuilt marks where the built history ends and the appended lines begin. Trimming and
 * scrolling wait until the task has built its last line.
 */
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

void ChatList::OnStart() {
    // The pattern never shows, also in a chat that has no line yet.
    const Ref<Node> container = Container();
    if (!pattern && container->ChildCount() > 0) {
        pattern = container->Child(0);
        pattern->SetActive(false);
    }
}

Ref<ChatLineView> ChatList::NewLine(bool ofTheBatch) {
    const Ref<Node> container = Container();
    // A line may be asked for before OnStart has run, so the pattern is looked up here too.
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
    // With 5 lines built and 2 appended, the next one goes in at index 5, before the first
    // appended line, both on screen and in the list.
    if (ofTheBatch && batchBuilt < lines.size()) {
        // Lines appended meanwhile stay below the history that is still being built.
        line->SetSiblingIndex(lines.at(batchBuilt)->GetNode()->SiblingIndex());
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(batchBuilt), view);
    } else {
        lines.push_back(view);
    }
    if (ofTheBatch) {
        ++batchBuilt;
    }
    return view;
}

void ChatList::Clear() {
    // The task stops first, or it would go on adding lines to the emptied list. It may have left
    // the container hidden, hence the SetActive.
    building.Stop();
    if (Container() != GetNode()) {
        Container()->SetActive(true);
    }
    for (const Ref<ChatLineView>& line : lines) {
        if (line) {
            line->GetNode()->Destroy();
        }
    }
    lines.clear();
    batchBuilt = 0;
}

void ChatList::Rebuild(int count, Filler fill) {
    Clear();
    building = Start(IBuild(count, std::move(fill)));
}

// The filler is held by value, as the task can outlive the call that started it. Of 250 entries,
// 150 to 249 are built: 100 lines at 11 a frame take ten frames.
Task<> ChatList::IBuild(int count, Filler fill) {
    const int first = FirstShown(count);
    const bool batched = count - first >= LinesBuiltAtOnce;
    // The list's own node stays, as this task runs on it.
    const Ref<Node> container = Container() == GetNode() ? nullptr : Container();
    if (container) {
        container->SetActive(!batched);
    }
    int builtThisFrame = 0;
    for (int index = first; index < count; ++index) {
        if (const Ref<ChatLineView> line = NewLine(true)) {
            fill(*line, index);
        }
        if (batched && ++builtThisFrame == LinesPerFrame && index + 1 < count) {
            builtThisFrame = 0;
            co_await NextFrame();
        }
    }
    if (container) {
        container->SetActive(true);
    }
    DropOldest();
    ScrollToNewest();
}

void ChatList::DropOldest() {
    // With 100 lines of history and 3 appended meanwhile, the first 3 go.
    while (static_cast<int>(lines.size()) > MostLines) {
        if (lines.front()) {
            lines.front()->GetNode()->Destroy();
        }
        lines.erase(lines.begin());
    }
    batchBuilt = 0;
}

void ChatList::Append(const std::function<void(ChatLineView& line)>& fill, bool scroll) {
    if (const Ref<ChatLineView> line = NewLine(false)) {
        fill(*line);
    }
    // During a rebuild the oldest lines stay, because batchBuilt counts from the front; the task
    // trims and scrolls at its end.
    if (!Building()) {
        DropOldest();
    }
    if (scroll && !Building()) {
        ScrollToNewest();
    }
}

void ChatList::ScrollToNewest() const {
    const Ref<ScrollView> scroll = Scroll ? Scroll : Get<ScrollView>();
    if (scroll) {
        scroll->ScrollToEnd();
    }
}
