/*
 * Loads the models of a chest opening in tasks that yield between loads, and keeps them in public
 * slots until `ReleaseObjs`. `LoadCardObjs` walks the shared reward list and writes into each card
 * the index under which its model is found in `Objs`. Gold and gems have slots of their own
 * instead.
 */
#include "ui/common/art/CardResourceMgr.h"

#include "assets/Resources.h"
#include "config/CfgMgr.h"
#include "engine/scene/Register.h"

REGISTER(CardResourceMgr);

namespace {

/// The cards of captains are numbered on from those of ships.
constexpr int ShipQualities = 4;

// Holiday chests share one model whatever the quality; the other names end in it, so a captain's
// chest of quality 3 gives "RewardItem/CaptainBox3".
std::string ChestModel(int type, int quality) {
    switch (type) {
    case CardResourceMgr::HolidayChest:
        return "RewardItem/HolidayChest";
    case CardResourceMgr::CaptainChest:
        return fmt::format("RewardItem/CaptainBox{}", quality);
    case CardResourceMgr::FreeChest:
        return fmt::format("RewardItem/FreeBox{}", quality);
    default:
        return fmt::format("RewardItem/TreasureBox{}", quality);
    }
}

} // namespace

void CardResourceMgr::OnCreate() {
    Ins = this;
}

Task<> CardResourceMgr::LoadBoxObjs(int type, int quality) {
    BoxType = type;
    BoxQuality = quality;
    BoxObj = Resources::Load(ChestModel(type, quality));
    co_await NextFrame();
}

Task<> CardResourceMgr::LoadCardObjs() {
    // By index, because an answer may add cards between two frames.
    for (size_t i = 0; i < Cards.size(); ++i) {
        // The reference is used only within this call, which does not suspend, so a list that
        // grows during the wait cannot leave it dangling.
        LoadCardObj(Cards[i]);
        co_await NextFrame();
    }
}

void CardResourceMgr::LoadCardObj(MyCard& card) {
    // Gold and gems keep this 0, as they are not looked up in `Objs`.
    card.Index = 0;
    if (card.Type == MyCard::Gold) {
        GoldObj = Resources::Load("RewardItem/Coin");
    } else if (card.Type == MyCard::Gem) {
        DiamondObj = Resources::Load("RewardItem/Diamond");
    } else if (card.Type == MyCard::CaptainPice) {
        const auto captain = CfgMgr::GetRecordById<Config::captains>(card.Id);
        // A captain of quality 2 gets 2 + 4 = 6 and so "Card6"; one that the tables lack gets 5,
        // the same as quality 1.
        card.Index = captain ? captain->quality() + ShipQualities : ShipQualities + 1;
        AddObj(card.Index);
    } else {
        // A ship that the tables lack shows the plainest card.
        const auto ship = CfgMgr::GetRecordById<Config::ships>(card.Id);
        card.Index = ship ? ship->quality() : 1;
        AddObj(card.Index);
    }
}

void CardResourceMgr::AddObj(int q) {
    // Tests for the key, not the model, so a load that gave null is not tried again until
    // `ReleaseObjs`.
    if (!Objs.contains(q)) {
        Objs[q] = Resources::Load(fmt::format("RewardItem/Card{}", q));
    }
}

void CardResourceMgr::ReleaseObjs() {
    // The reward list and the chest's type and quality stay as they are; only models are let go.
    Objs.clear();
    BoxObj = nullptr;
    GoldObj = nullptr;
    DiamondObj = nullptr;
}
