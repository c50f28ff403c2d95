#pragma once

#include "data/records/MyClanChat.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <map>
#include <vector>

class GuildChatAskForItemUI;
class ScrollView;

/// The clan's board of members' requests for parts, one row a request, as the clan scene's chat and the chat dialog
/// both show it. A rebuild first stops the batch that is still building, so that two never mix their rows.
///
///     <Column><ClanBoard/><ScrollView bind="Lines"/><Row bind="AskForItem" active="false">...</Row>...</Column>
class ClanBoard : public Component {
public:
    /// Rebuilds from the clan's chat with the entries of that kind, if the board is on screen.
    void Rebuild(Msg::ClanChatType kind);
    void Clear();
    /// Each request row re-checks whether the player rests after a gift.
    void CheckAllSelfItemDonateCd();
    bool Shows(Msg::ClanChatType kind) const { return shown == kind && GetNode()->ActiveInScene(); }

    /// While the player's own gift is on its way, a pushed request that it completes does not rebuild the boards: the
    /// gift rebuilds them once it has been answered. Also when a rebuild takes the gift's line away meanwhile.
    class GiftUnderWay {
    public:
        explicit GiftUnderWay(bool completes) { NeedWaitRefresh = completes; }
        ~GiftUnderWay() { NeedWaitRefresh = false; }
        GiftUnderWay(const GiftUnderWay&) = delete;
        GiftUnderWay& operator=(const GiftUnderWay&) = delete;
    };
    /// Rebuilds the request boards on screen, as a request that has run out of time asks.
    static void RebuildRequestsEverywhere();
    /// After a gift, each board re-checks its rest, and half a second later rebuilds if the gift completed the request.
    static Task<> AfterDonation(bool completed);

private:
    REFLECT(ClanBoard, Component, Fields(Lines, AskForItem, SelfAskForItem), Optional(EmptyTips));

    void OnCreate() override;
    void OnMsgClanChat(const Msg::ClanChat& message);
    void OnMsgNotice(const Msg::Notice& notice);
    Ref<Node> AddItem(const MyClanChat& entry, bool visible);
    Ref<Node> AddRequest(const MyClanChat& entry, bool visible);
    Task<> IInit(std::vector<Shared<MyClanChat>> entries);
    void ShowEmptyNote();
    Ref<Node> Content() const;

    static std::vector<Ref<ClanBoard>>& Open();

    Ref<ScrollView> Lines;
    Ref<Node> AskForItem;
    Ref<Node> SelfAskForItem;
    Ref<Node> EmptyTips;

    std::map<std::int64_t, Ref<GuildChatAskForItemUI>> AskForItems;
    Msg::ClanChatType shown = Msg::CCT_Err;
    static inline bool NeedWaitRefresh = false;
};
