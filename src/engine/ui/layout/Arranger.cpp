#include "engine/ui/layout/Arranger.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

REGISTER(Arranger);

Alignment TextForm<Alignment>::Read(std::string_view text) {
    using enum Alignment;
    constexpr std::array Meanings = {Start, Start, Start, Center, End, End, End, Spread};
    return Meanings.at(IndexOfName(text, "Start, Left, Top, Center, End, Right, Bottom, Spread"));
}

float Arranger::Lead(Alignment alignment, float spare) {
    if (alignment == Alignment::Center) {
        return spare / 2;
    }
    return alignment == Alignment::End ? spare : 0;
}

std::vector<Rect*> Arranger::Flow() const {
    std::vector<Rect*> flow = GetRect()->Family().Children;
    std::erase_if(flow, [](const Rect* child) { return !child->IsInFlow(); });
    return flow;
}

void Arranger::TakeRole(RectFamily& family) {
    family.Layout = this;
    family.Measured = this;
}
