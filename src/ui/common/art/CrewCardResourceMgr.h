#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include <map>

class Sprite;

/// Holds the art of the crew cards for every screen that shows them.
class CrewCardResourceMgr : public Component {
public:
    static inline Ref<CrewCardResourceMgr> Ins;

    /// A portrait of content/sprites/CrewCards; null if there is none.
    Shared<Sprite> GetSpr(const std::string& name);
    void ClearAll() { Sprites.clear(); }

    /// Builds the picture of a card under the parent, at its origin. `type` is the card's colour.
    Ref<Node> InitCard(const Ref<Node>& parent, const std::string& iconName, int lv, int type, bool need);

    /// By crew type, counted from 1. The first two have a fourth entry, for the highest levels.
    std::vector<Shared<Sprite>> BgSprs;
    std::vector<Shared<Sprite>> BordSprs;
    std::vector<Shared<Sprite>> LvBgSprs;
    /// The template of the card widget.
    Ref<Node> CrewCard;

private:
    REFLECT(CrewCardResourceMgr, Component, Fields(BgSprs, BordSprs, LvBgSprs, CrewCard));

    void OnCreate() override;

    std::map<std::string, Shared<Sprite>> Sprites;
};
