/*
 * Declares a list cell that stands for one person at a time. ScrollCellIndex copies what the row
 * needs, and the frame update and the press handlers work from those copies until the next
 * binding.
 */
#pragma once

#include "data/records/MyFriend.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// A friend or clan member beside a team room, with the one action that his state allows. A tap opens his profile.
class TeamBattleFriendItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int index) override;
    void BtnOnclick();
    void OnClick();

private:
    REFLECT(TeamBattleFriendItemUI, Component,
            Fields(Bg, Avatar, LvIcon, Name, State, StateColors, Btn, BtnText, BtnBgs, CdText),
            Actions(BtnOnclick, OnClick));

    void OnFrame() override;
    void ShowCoolDown();
    bool RoomIsFull() const;
    static Task<> IInviteJoinTeamBattleRoom(int64_t playerId);
    static Task<> IApplyJoinTeamBattleRoom(int64_t playerId);

    Ref<Node> Bg;
    Ref<Node> Avatar;
    Ref<Image> LvIcon;
    Ref<Text> Name;
    Ref<LanguageLabel> State;
    std::vector<Color> StateColors;
    Ref<Node> Btn;
    Ref<LanguageLabel> BtnText;
    std::vector<Shared<Sprite>> BtnBgs;
    Ref<Text> CdText;

    int64_t PlayerId = 0;
    int PlayerState = 0;
    // Empty for clan members, and an empty id hides the button for the platform's invitation.
    std::string PlatformId;
    std::string ShownName;
    // What state and room allow, before the cooldown is considered; ShowCoolDown needs both to
    // show the button.
    bool needShowBtn = false;
};
