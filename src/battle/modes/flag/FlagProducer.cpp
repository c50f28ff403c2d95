/*
 * Gathers the children's places, keeps each in `BattleInfo` under its id, and sends them all in
 * one layout.
 */
#include "battle/modes/flag/FlagProducer.h"

#include "battle/flow/Battle.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(FlagProducer);

void FlagProducer::OnStart() {
    Msg::GameConfigM2 layout;
    // Names must run from 1 without a gap: with three children called 1, 2 and 4, the search for 3
    // would find none.
    for (int id = 1; id <= GetNode()->ChildCount(); ++id) {
        const Vec3 position = GetNode()->Find(std::to_string(id))->Position();
        Msg::FlagProducer& producer = *layout.add_flagproducers();
        producer.set_id(id);
        producer.set_x(RoundToInt(position.x));
        producer.set_z(RoundToInt(position.z));
        BattleInfo::Ins->FlagProducers[id] = producer;
    }
    Battle::SendLayout(layout);
}
