#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

class ScrollView;

/// Makes the horizontal scroll view on its node snap to pages, and turn them by itself while nobody touches it.
class PageView : public Component, public DragListener {
public:
    /// `totalWidth` is that of the content. With fewer than two pages the view does nothing.
    void SetItemNum(int num, float totalWidth);
    /// Makes it the current page without scrolling.
    void SetPageIndex(int index);
    /// Jumps to a page.
    void pageTo(int index);

    Signal<int> OnPageChanged;
    /// An easing lasts 1 / smooting seconds.
    float smooting = 4;
    /// How far a slow drag is carried on before the nearest page is chosen, in lengths of that drag.
    float sensitivity = 0;
    bool AutoChange = true;

    void OnFrame() override;
    void OnDisable() override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

private:
    REFLECT(PageView, Component, Fields(smooting, sensitivity, AutoChange));

    int PageAfterDrag(const Pointer& pointer) const;
    void EaseTo(int index);

    Ref<ScrollView> rect;
    float targethorizontal = 0;
    bool isDrag = false;
    /// Each page's place, from 0 to 1.
    std::vector<float> posList;
    int currentPageIndex = 0;
    bool stopMove = true;
    /// Seconds of easing, or of rest.
    float startTime = 0;
    float startDragHorizontal = 0;
    int ItemNum = 0;
};
