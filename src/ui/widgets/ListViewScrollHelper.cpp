/*
 * Switches each row on or off by its own position plus the content's scroll offset, with a margin
 * of one row height at both ends of the window.
 */
#include "ui/widgets/ListViewScrollHelper.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"

REGISTER(ListViewScrollHelper);

void ListViewScrollHelper::OnScroll() {
    const float scrolled = ContentView->AnchoredPosition().y;
    for (const Ref<Rect>& item : Items) {
        if (item) {
            const float y = item->AnchoredPosition().y + scrolled;
            item->GetNode()->SetActive(y + item->Height() >= MinY && y - item->Height() <= MaxY);
        }
    }
}
