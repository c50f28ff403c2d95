/*
 * Fills a ship from its message, either as a new record or over an existing one, and counts the
 * parts held for its modules. Both ways share the same merge, so a new field needs to be added
 * only there.
 */
#include "data/records/MyShip.h"

#include "data/ServerValues.h"

Shared<MyShip> MyShip::ParseMsg(const Msg::Ship& message) {
    const auto ship = MakeShared<MyShip>();
    ship->MergeMsg(message);
    return ship;
}

// Leaves `IsLoked` and `IsLoked2` alone, since the message does not carry them.
void MyShip::MergeMsg(const Msg::Ship& message) {
    CfgId = message.cfgid();
    Builded = message.builded();
    Lv = message.lv();
    Exp = message.exp();
    Grade = message.grade();
    UseTimes = message.usetimes();
    CaptainId = message.nowcaptain();
    CrewFromIndex = message.crewformindex();
    ArmorPices = message.armorpices();
    CannonPices = message.cannonpices();
    TorpedoPices = message.torpedopices();
    RamPices = message.hornspices();
    ArmorActived = message.armoractive();
    CannonActived = message.cannonactive();
    TorpedoActived = message.torpedoactive();
    RamActived = message.hornsactive();
    // The order must match that of `Skins`; the message's horns are the ram.
    Skins = {message.armorskin(), message.cannonskin(), message.sailskin(), message.hornsskin()};
    CoatingId = message.coatingid();
    CoatingOverTime = SecondsFromNow(message.coatingovertime());
}

void MyShip::AddPices(int module, int count) {
    // The order follows the module numbers, which count from 1: module 1 reaches `ArmorPices` and
    // module 4 `RamPices`.
    const std::array counters{&ArmorPices, &CannonPices, &TorpedoPices, &RamPices};
    if (HasEntry(counters, module)) {
        Increase(*counters[module - 1], count);
    }
}
