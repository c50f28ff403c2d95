#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class Image;
class Sprite;
class Text;
struct PVPPlayer;

/// One player's line on a scoreboard, with the buttons that befriend and report him.
class ScoreboardRow : public Component {
public:
    virtual void Fill(const PVPPlayer& player, const Msg::BattleRecord& record);

    /// Fades it in while it slides by `diffX`, or out while it slides back by as much.
    void ToClorA(bool fadeIn, float diffX, float dur);
    void SetColorA(float a);

    void ShowPromptDialog();
    void MakeFriend();

    Ref<Image> BG;
    Ref<Image> DanImg;
    Ref<Text> Name;
    Ref<Node> MakeFriendBtn;
    Ref<Node> ProsecutionIcon;

    int64_t PlayerId = 0;
    int64_t RoomId = 0;

private:
    REFLECT(ScoreboardRow, Component,
            Fields(BG, DanImg, Name, KillNum, DamageNum, ShipIcon, CaptainIcon, MakeFriendBtn, ProsecutionIcon,
                   OwnNameColor),
            Actions(ShowPromptDialog, MakeFriend));

    Ref<Node> Panel() const;
    Task<> IToClorA(bool fadeIn, float diffX, float dur);
    Task<> IMakeFriend();

    Ref<Text> KillNum;
    Ref<Text> DamageNum;
    Ref<Image> ShipIcon;
    Ref<Image> CaptainIcon;
    Color OwnNameColor;

    TaskHandle ToClorAC;
};
