/*
 * Fills one chat line from a clan battle room's text record and lets the player join from it. Init
 * can run repeatedly on the same line: it removes the avatars and names added last time, switches
 * the parts by the record's state, then lays out the players and shrinks the row if it is too
 * wide. JoinBtnClick uses the RoomId that Init stored and looks the room up in GameData when
 * clicked, not in the record.
 */
#include "ui/clan/rooms/GuildBattleResultItemUI.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/records/MyClanMatchRoom.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/ChatRecord.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/AvatarMgr.h"

REGISTER(GuildBattleResultItemUI);

namespace {

constexpr std::string_view Lost = "0";
constexpr std::string_view Open = "2";
constexpr std::string_view Fighting = "3";
// Fields 0 and 1 are the room id and the state, so players start at field 2, two fields each.
constexpr size_t FirstPlayerField = 2;
constexpr int MostPlayers = 5;
/// The room of an open record that names only its creator.
constexpr size_t CreatorOnlyFields = 3;
constexpr float AvatarWidth = 90;
constexpr float PairGap = 110;

} // namespace

void GuildBattleResultItemUI::Init(const std::string& str, std::int64_t roomId, std::int64_t chatId) {
    for (const Ref<Node>& copy : NewInfos) {
        copy->Destroy();
    }
    NewInfos.clear();
    // A line that was scaled down for many players may now hold fewer.
    Item->SetLocalScale(Vec3(1));
    RoomId = roomId;
    ChatId = chatId;
    GetNode()->SetName(fmt::format("RoomLine{}", roomId));
    const std::vector<std::string> fields = ChatRecord::SplitAll(str);
    // Without a state field the line keeps the parts it showed before; just the copies, scale, ids
    // and node name have been renewed.
    if (fields.size() < 2) {
        return;
    }
    const std::string_view state = fields.at(1);
    Item->SetActive(state != Open);
    Icon->GetNode()->SetActive(state == Lost || state == "1");
    JoinBtn->SetActive(state == Open);
    CreateText->GetNode()->SetActive(state == Open);
    BattleIcon->SetActive(state == Open || state == Fighting);
    if (state == Open) {
        if (fields.size() == CreatorOnlyFields) {
            CreateText->UpdateParams({Markup::Literal(fields.at(2))});
        }
        return;
    }
    if (state != Fighting) {
        Icon->SetSprite(state == Lost ? FailSpr : WinSpr);
    }
    // At least one full avatar and name pair is needed. This also keeps the subtraction below from
    // wrapping round, as it is unsigned.
    if (fields.size() < FirstPlayerField + 2) {
        return;
    }
    AvatarMgr::AddAvatarMgr(fields.at(2), Avatar->Find("Image"));
    PlayerName->SetLiteral(fields.at(3));
    float width = PlayerName->PreferredWidth() + AvatarWidth;
    // Eight fields give (8 - 2) / 2 - 1 = 2 further players, at fields 4 and 5 and at 6 and 7. An
    // odd last field is dropped by the division.
    const size_t further = (fields.size() - FirstPlayerField) / 2 - 1;
    for (size_t i = 0; i < further; ++i) {
        const Ref<Node> avatar = Avatar->Instantiate(Item);
        AvatarMgr::AddAvatarMgr(fields.at(4 + 2 * i), avatar->Find("Image"));
        const Ref<Text> name = PlayerName->GetNode()->Instantiate<Text>(Item);
        name->SetLiteral(fields.at(5 + 2 * i));
        // The copies are remembered so that the next Init can destroy them; the first player uses
        // the line's own nodes.
        NewInfos.push_back(avatar);
        NewInfos.push_back(name->GetNode());
        width += name->PreferredWidth() + PairGap;
    }
    // A width of 1250 gives a scale of 0.8, while 800 stays at 1, as rows are not enlarged.
    const float scale = width > WidestStrip ? WidestStrip / width : 1;
    Item->SetLocalScale(Vec3(scale));
}

void GuildBattleResultItemUI::DestroyItem() {
    GetNode()->Destroy();
}

void GuildBattleResultItemUI::JoinBtnClick() {
    Audio::Play(SoundMgr::ButtonOn);
    const Shared<MyClanMatchRoom> room = GameData::ClanMatchRooms.ValueOr(RoomId);
    if (!room) {
        MenuMgr::Ins->ShowPromptDialog("[[bad_room]]", 1);
        return;
    }
    if (std::ssize(room->players) >= MostPlayers) {
        MenuMgr::Ins->ShowPromptDialog("[[room_is_full]]", 1);
        return;
    }
    // With the chat present the menu makes the switch; otherwise the clan scene, if there is one,
    // opens the room itself.
    if (Presence::Chat.Exists()) {
        MenuMgr::Ins->ForceChangeToGuildBattle(RoomId);
    } else if (GuildSceneMgr::Ins) {
        GuildSceneMgr::Ins->ShowBattleRoomFromChat(RoomId);
    }
}
