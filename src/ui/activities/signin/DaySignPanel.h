#pragma once

#include "config/CfgMgr.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include <cstdint>

class Button;
class Sprite;

/// What the new-player and the time-limited sign-ins share: a card for each day of their table, in two lines, with
/// the reward that the day grants, and one claim button. The two differ in their table, their state and their limit.
class DaySignPanel : public Component {
public:
    /// One row of a sign-in table.
    struct Day {
        int Id = 0;
        int Kind = 0;
        int RewardId = 0;
        int64_t Num = 0;
        int Param = 0;
    };

    /// A row of a sign-in table.
    template <class Record>
    static Day DayOf(const Record& row) {
        return {row.id(), row.type_id(), row.reward_id(), row.num(), row.param()};
    }

    /// The rows of a sign-in table, in table order.
    template <class Table>
    static std::vector<Day> DaysOf() {
        std::vector<Day> days;
        for (const auto& row : CfgMgr::GetTable<Table>()->records()) {
            days.push_back(DayOf(row));
        }
        return days;
    }

    /// The built cards, in table order.
    std::vector<Ref<Node>> Items;

protected:
    /// `timeLimited` knows the skin tokens, and gives no day its own background.
    void BuildCards(const std::vector<Day>& days, bool timeLimited);

    /// Dims the first `claimed` cards and ticks them.
    void ShowClaimed(int claimed);

    /// Grants a claimed day on the client, as the server has done, with its flight, chest view or toast.
    Task<> IGrant(Day day, bool timeLimited);

    Ref<Button> Btn;

private:
    REFLECT(DaySignPanel, Component,
            Fields(Btn, CaptainItem, CrewTokenItem, ShipExpItem, ShipSkinItem, ShipPartItem, GoldItem, GemItem,
                   ShipItem, CrewCardItem, CaptainBgSprs, ShipExpSprs, Item1, Item2, Line1Panel, Line2Panel),
            Optional(Item2Bg2Spr, ShipSkinTokenItem));

    Ref<Node> BuildCard(const Day& day, bool timeLimited);
    Ref<Node> BuildIcon(const Day& day, bool timeLimited, const Ref<Node>& parent);
    Ref<Node> Copy(const Ref<Node>& original, const Ref<Node>& parent) const;
    Task<> IShowShipParts(Day day);

    Ref<Node> CaptainItem;
    Ref<Node> CrewTokenItem;
    Ref<Node> ShipExpItem;
    Ref<Node> ShipSkinItem;
    Ref<Node> ShipPartItem;
    Ref<Node> GoldItem;
    Ref<Node> GemItem;
    Ref<Node> ShipItem;
    Ref<Node> CrewCardItem;
    Ref<Node> ShipSkinTokenItem;
    std::vector<Shared<Sprite>> CaptainBgSprs; ///< By quality, counted from 1.
    std::vector<Shared<Sprite>> ShipExpSprs;   ///< By package kind, counted from 1.
    Ref<Node> Item1;
    Ref<Node> Item2;
    Shared<Sprite> Item2Bg2Spr;
    Ref<Node> Line1Panel;
    Ref<Node> Line2Panel;
};
