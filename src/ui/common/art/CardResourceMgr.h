#pragma once

#include "data/Rewards.h"
#include "engine/scene/Node.h"

#include <map>

/// Loads the models for the opening of a chest: the chest, and one card for each reward. A model that is missing
/// leaves its slot null.
class CardResourceMgr : public Component {
public:
    /// The kinds of chest with a model of their own; any other is a treasure chest.
    enum { HolidayChest = -1, TreasureChest = 0, CaptainChest = 1, FreeChest = 2 };

    /// The model kind of a chest of the tables, by its `type`: one of ship parts is a treasure chest, one of captains
    /// a captain's.
    static int KindOf(int chestType) { return chestType - 1; }

    static inline Ref<CardResourceMgr> Ins;

    /// Call it before the request whose answer fills `Cards`.
    void ClearCards() { Cards.clear(); }

    Task<> LoadBoxObjs(int type, int quality);

    /// Sets each card's `Index` and loads its model, one card a frame.
    Task<> LoadCardObjs();
    void AddObj(int q);
    void ReleaseObjs();

    std::vector<MyCard>& Cards = Rewards::Cards;
    /// By a card's `Index`.
    std::map<int, Ref<Node>> Objs;
    Ref<Node> BoxObj;
    Ref<Node> GoldObj;
    Ref<Node> DiamondObj;
    int BoxType = 0;
    /// The look of the last chest loaded.
    int BoxQuality = 1;

private:
    REFLECT(CardResourceMgr, Component);

    void OnCreate() override;
    void LoadCardObj(MyCard& card);
};
