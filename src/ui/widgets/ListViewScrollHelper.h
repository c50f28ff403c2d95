#pragma once

#include "engine/scene/Node.h"

class Rect;

/// Hides those of the rows that a template gives it which lie outside a vertical window.
/// A scroll view drives it with scroll="OnScroll". Rows that code adds need no such help: clipped ones are not drawn.
class ListViewScrollHelper : public Component {
public:
    void OnScroll();

private:
    REFLECT(ListViewScrollHelper, Component, Fields(ContentView, Items, MinY, MaxY), Actions(OnScroll));

    Ref<Rect> ContentView;
    std::vector<Ref<Rect>> Items;
    float MinY = 0;
    float MaxY = 0;
};
