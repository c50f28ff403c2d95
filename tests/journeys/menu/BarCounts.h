#pragma once

#include "tests/rig/game/GameRig.h"
#include "ui/menu/root/MenuMgr.h"

/// Lets the top bar count its rewards up to the end, when the dialogs stand in front of it again.
inline void AwaitBarCounts(GameRig& rig) {
    rig.RunUntil(
        [] {
            const MenuMgr* menu = MenuMgr::Ins.Get();
            return menu == nullptr || (!menu->IsCounting(MenuMgr::GoldKind) && !menu->IsCounting(MenuMgr::GemKind) &&
                                       !menu->IsCounting(MenuMgr::TokenKind));
        },
        10);
}
