#include "engine/ui/layout/Stack.h"

#include "engine/scene/Register.h"

#include <algorithm>

REGISTER(Stack);

namespace {

bool Fills(const Rect& child, int axis) {
    return (axis == 0 ? child.WidthRule() : child.HeightRule()).How == Extent::Rule::Fill;
}

std::optional<float> Less(std::optional<float> room, float margin) {
    return room ? std::optional(*room - margin) : std::nullopt;
}

} // namespace

float Stack::NeededWidth() {
    std::vector<Item> items;
    for (Rect* child : Flow()) {
        items.push_back({child, {child->WidthIn(std::nullopt), 0}});
    }
    return Taken(items, 0) + Padding().Total().x;
}

float Stack::NeededHeight(float width) {
    return Taken(Measure(width - Padding().Total().x, std::nullopt), 1) + Padding().Total().y;
}

bool Stack::CanNarrow() const {
    return std::ranges::any_of(Flow(), &Rect::CanNarrow);
}

void Stack::Arrange(Vec2 size) {
    const Vec2 room = size - Padding().Total();
    const std::vector<Item> items = Measure(room.x, room.y);
    const int along = Along();
    const int across = 1 - along;
    const float spare = room[along] - Taken(items, along);
    const bool spreads = justify == Alignment::Spread && items.size() > 1 && spare > 0;
    const float step = Gap()[along] + (spreads ? spare / static_cast<float>(items.size() - 1) : 0);

    float reached = Lead(justify, spare);
    for (const Item& item : items) {
        const Edges& margin = item.Child->Margin();
        Vec2 corner = FirstCorner() + Vec2(margin.Low.x, margin.High.y);
        corner[along] += reached;
        corner[across] += Lead(align, room[across] - item.WithMargin()[across]);
        item.Child->PlaceInFlow(corner, item.Size);
        reached += item.WithMargin()[along] + step;
    }
}

// Widths come first, since the height of a text follows from its width.
std::vector<Stack::Item> Stack::Measure(std::optional<float> width, std::optional<float> height) const {
    std::vector<Item> items;
    for (Rect* child : Flow()) {
        const std::optional<float> room = Less(width, child->Margin().Total().x);
        const float wanted = child->WidthIn(room);
        const bool tooWide = !horizontal && room && wanted > *room && child->CanNarrow();
        items.push_back({child, {tooWide ? *room : wanted, 0}});
    }
    if (horizontal && width) {
        ShareOut(items, *width);
        Narrow(items, *width);
    }
    for (Item& item : items) {
        item.Size.y = item.Child->HeightIn(Less(height, item.Child->Margin().Total().y), item.Size.x);
    }
    if (!horizontal && height) {
        ShareOut(items, *height);
    }
    return items;
}

void Stack::ShareOut(std::vector<Item>& items, float room) const {
    const int along = Along();
    float takers = 0;
    for (Item& item : items) {
        if (Fills(*item.Child, along)) {
            item.Size[along] = 0;
            ++takers;
        }
    }
    const float share = std::max(SafeDivide(room - Taken(items, along), takers), 0.0F);
    for (Item& item : items) {
        if (Fills(*item.Child, along)) {
            item.Size[along] = horizontal ? item.Child->WidthIn(share) : item.Child->HeightIn(share, item.Size.x);
        }
    }
}

// A row that is too full takes what it lacks from its widest text.
void Stack::Narrow(std::vector<Item>& items, float room) const {
    const float lacking = Taken(items, 0) - room;
    if (lacking <= 0 || items.empty()) {
        return;
    }
    const auto give = [](const Item& item) { return item.Child->CanNarrow() ? item.Size.x : 0; };
    Item& widest = *std::ranges::max_element(items, {}, give);
    if (give(widest) > lacking) {
        widest.Size.x -= lacking;
    }
}

float Stack::Taken(const std::vector<Item>& items, int axis) const {
    float sum = 0;
    float largest = 0;
    for (const Item& item : items) {
        sum += item.WithMargin()[axis] + Gap()[axis];
        largest = std::max(largest, item.WithMargin()[axis]);
    }
    return axis == Along() && !items.empty() ? sum - Gap()[axis] : largest;
}
