#pragma once

#include "data/records/MyClanChat.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <map>

class GuildBattleResultItemUI;
class ScrollView;

/// The clan's battle rooms as its chat tells of them, a line a room: in the clan scene's chat and in the chat
/// dialog's clan panel. It rebuilds whenever it is shown, and follows the pushed entries while it is.
class ClanRoomLines : public Component {
public:
    void Rebuild();

private:
    REFLECT(ClanRoomLines, Component, Fields(Lines, Row, EmptyText));

    void OnCreate() override;
    void OnEnable() override;
    void OnMsgClanChat(const Msg::ClanChat& entry);
    void AddLine(const MyClanChat& entry, bool visible);
    Task<> IBuild(std::vector<Shared<MyClanChat>> entries);

    Ref<ScrollView> Lines;
    Ref<Node> Row;
    Ref<Node> EmptyText;
    std::map<std::int64_t, Ref<GuildBattleResultItemUI>> shown;
    TaskHandle building;
};
