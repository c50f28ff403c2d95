#pragma once

#include "data/records/MyClanChat.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <vector>

class ScrollView;

/// The clan's talk and its own lines (joins, jobs, departures), the newest 100, as the clan scene's chat and the chat
/// dialog's clan tab both show them. A long history is built hidden, a few rows a frame; a rebuild first stops the
/// batch that still runs, so that two never mix their rows. Lines pushed while it is on screen join at the bottom.
///
///     <Column><ClanTalkList/><ScrollView bind="Lines"/><Row bind="TextItem" active="false">...</Row>...</Column>
class ClanTalkList : public Component {
public:
    void Rebuild();
    void Clear();

private:
    REFLECT(ClanTalkList, Component, Fields(Lines, TextItem, SysInfoItem));

    void OnCreate() override;
    void OnMsgClanChat(const Msg::ClanChat& message);
    Ref<Node> AddItem(const MyClanChat& entry, bool visible);
    Task<> IInit(std::vector<Shared<MyClanChat>> entries);

    Ref<ScrollView> Lines;
    Ref<Node> TextItem;
    Ref<Node> SysInfoItem;
};
