/*
 * Fills one seat of a battle room from a player's summary, or shows it empty. Each call switches
 * both children and sets the background anew, so the same seat can pass from one player to another
 * or back to empty.
 */
#include "ui/widgets/RoomSeat.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyShip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/AvatarMgr.h"

#include <fmt/format.h>

namespace RoomSeat {

void Show(const Ref<Node>& seat, const Msg::Player4ClanMatch* player, const Looks& looks) {
    seat->Find("NoneIcon")->SetActive(player == nullptr);
    const Ref<Node> item = seat->Find("PlayerItem");
    item->SetActive(player != nullptr);
    seat->Get<Image>()->SetSprite(player != nullptr && GameData::IsMe(player->id()) ? looks.SelfCellBg : looks.CellBg);
    if (player == nullptr) {
        // An empty seat has no player id, so its place among its siblings names it: the one at
        // index 2 is "Seat2".
        seat->SetName(fmt::format("Seat{}", seat->SiblingIndex()));
        return;
    }
    seat->SetName(fmt::format("Seat{}", player->id()));
    item->Find<Image>("LvIcon")->SetSprite(
        Sprite::Find(fmt::format("leagues/league{}", GameData::GetArenaLvByScore(player->score()))));
    item->Find<Image>("CaptainIcon")->SetSprite(ShipResources::GetCaptainSprById(player->nowcaptain()));
    item->Find<Image>("ShipIcon")->SetSprite(ShipResources::GetShipSprById(player->nowship()));
    item->Find<Text>("Name")->SetLiteral(player->name());
    AvatarMgr::AddAvatarMgr(player->region(), item->Find("Avatar/Image"));
    const auto ship = CfgMgr::GetRecordById<Config::ships>(player->nowship());
    // A ship that the tables lack counts as quality 0, which has no sprite. Qualities start at 1
    // and the list at 0: with four sprites, quality 3 takes at(2), while 0 or 5 sets a null
    // sprite.
    const int quality = ship ? ship->quality() : 0;
    const bool known = quality >= 1 && quality <= std::ssize(looks.PrBgSprs);
    item->Find<Image>("PrBg")->SetSprite(known ? looks.PrBgSprs.at(quality - 1) : nullptr);
    item->Find<Text>("PrBg/PrText")->SetText(std::to_string(GameData::GetShipPR(MyShip::OfSummary(*player), false)));
}

} // namespace RoomSeat
