#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <vector>

class Button;
class LanguageLabel;
class Sprite;
class Text;
struct MyClanMatchRoom;

/// One clan battle room: its players with their ships and ready marks, its remaining life, and one button that joins
/// it, changes ship in it, or starts it for its creator, beside the one that leaves it. When its life ends it removes
/// itself and has the rooms and the chat's room lines rebuilt.
class GuildBattleItemUI : public Component {
public:
    void Init(const Shared<MyClanMatchRoom>& room);
    void ChangePlayer(const Shared<MyClanMatchRoom>& room);
    void ChangePlayerState(std::int64_t playerId, bool changePlayer);
    /// `isIn`: the player sits in some room; `isThis`: in this one.
    void SetBtnEnable(bool isIn, bool isThis);

    void Join();
    void Close();

    std::int64_t RoomId = 0;
    bool IsInThis = false;

private:
    REFLECT(GuildBattleItemUI, Component,
            Fields(Items, CellBg, SelfCellBg, Btn, BtnText, Btn2Spr, CloseBtn, PrBgSprs, RemainingValue, ModeLabel),
            Actions(Join, Close));

    void OnFrame() override;

    void SetPlayer(const Ref<Node>& t, const Msg::Player4ClanMatch* player, int state);
    void ShowPlayers(const MyClanMatchRoom& room);
    void CheckRepeated(const MyClanMatchRoom& room);
    bool IsLimitedPeriod() const;
    void Expire();
    void SureBattle();
    Task<> IJoin();
    Task<> IChange();
    Task<> IStart();
    Task<> ILeaveClanMatchRoom();

    std::vector<Ref<Node>> Items;
    Shared<Sprite> CellBg;
    Shared<Sprite> SelfCellBg;
    Ref<Button> Btn;
    Ref<LanguageLabel> BtnText;
    Shared<Sprite> Btn2Spr;
    Ref<Button> CloseBtn;
    std::vector<Shared<Sprite>> PrBgSprs;
    Ref<Text> RemainingValue;
    Ref<LanguageLabel> ModeLabel;

    bool isSelfCreate = false;
    bool hasRepeated = false;
    bool isDestroying = false;
    DateTime DestroyTime;
};
