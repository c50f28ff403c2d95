/*
 * Turns a reward message into a card: ship id 0 means a captain's piece, otherwise a ship's.
 */
#include "data/records/MyCard.h"

void MyCard::MergeMsg(const Msg::Pice& pice) {
    Num = pice.picecnt();
    if (pice.shipcfgid() == 0) {
        Id = pice.capcfgid();
        Type = CaptainPice;
        return;
    }
    Id = pice.shipcfgid();
    // A type outside this range leaves Type as it was.
    if (pice.picetype() >= Msg::MT_Armor && pice.picetype() <= Msg::MT_Horns) {
        Type = pice.picetype();
    }
}
