/*
 * Copies the places of marker nodes into BattleInfo as the map is created, so that ships and items
 * can be placed from there.
 */
#include "battle/modes/MapMarkers.h"

#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(BirthPoints);
REGISTER(BirthPoints2);
REGISTER(ItemPoints);
REGISTER(ItemNodeMgr);
REGISTER(ItemNode);
REGISTER(DeathMatchItem);
REGISTER(MinimapCamera);

namespace {

constexpr int EscortTeams = 2;

void ReadBirthPoints(const Node& root, int teams, BattleInfo::ByBirthSlot<Vec3>& positions,
                     BattleInfo::ByBirthSlot<Quat>& rotations) {
    for (int team = 1; team <= teams; ++team) {
        const Ref<Node> group = root.Find(fmt::format("Team{}", team));
        // Cleared first, so that no slots of an earlier map remain.
        positions[team].clear();
        rotations[team].clear();
        for (int slot = 1; slot <= group->ChildCount(); ++slot) {
            // Found by name, so the children must be numbered from 1 without gaps.
            const Ref<Node> point = group->Find(std::to_string(slot));
            positions[team][slot] = point->Position();
            rotations[team][slot] = point->Rotation();
        }
    }
}

} // namespace

void BirthPoints::OnCreate() {
    // Every child counts as a team here, while BirthPoints2 reads exactly two.
    ReadBirthPoints(*GetNode(), GetNode()->ChildCount(), BattleInfo::Ins->BirthPos, BattleInfo::Ins->BirthRot);
}

void BirthPoints2::OnCreate() {
    ReadBirthPoints(*GetNode(), EscortTeams, BattleInfo::Ins->BirthPos2, BattleInfo::Ins->BirthRot2);
}

void ItemPoints::OnCreate() {
    BattleInfo::Ins->ItemPos.clear();
    for (int index = 0; index < GetNode()->ChildCount(); ++index) {
        // Items are numbered from 0 in child order, unlike the birth slots.
        BattleInfo::Ins->ItemPos[index] = GetNode()->Child(index)->Position();
    }
}

void ItemNodeMgr::OnCreate() {
    GetNode()->Destroy();
}
