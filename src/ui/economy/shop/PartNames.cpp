/*
 * Picks the text key for a module's name.
 */
#include "ui/economy/shop/PartNames.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"

std::string ModuleNameKey(int module, int shipId) {
    switch (module) {
    case Msg::MT_Armor:
        return "[[armor]]";
    case Msg::MT_Cannon:
        return "[[cannon]]";
    case Msg::MT_Horns:
        return "[[ram]]";
    default: {
        // Torpedoes, and any other value, are named by the ship's type and sub-batch; an unknown
        // ship gets a fixed key.
        const auto ship = CfgMgr::GetRecordById<Config::ships>(shipId);
        return ship ? GameData::GetSubStrByType(ship->type(), ship->sub_batch()) : "[[torpedo1]]";
    }
    }
}
