#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class Image;
class Sprite;
class Text;

/// What a battle brought the player's ship: a bar that fills with its experience, level after level, and the
/// experience packages.
class ShipExpUI : public Component {
public:
    /// Shows the ship as it was before the battle.
    void Fill(int shipId, const Msg::BattleRecord& record);
    void AddExperience();

private:
    REFLECT(ShipExpUI, Component,
            Fields(ShipIcon, ShipLvText, ShipExpProgress, ShipAddExp, MaxLvText, ExpPackageIcon, ExpPackageNum,
                   ExpPackageSprs));

    void ShowPackage(const std::string& kindAndCount);
    void ShowExp(int exp);
    Task<> IAnimationAddExp();
    void PlayLvupAnim();
    void BeginNextLevel();

    Ref<Image> ShipIcon;
    Ref<Text> ShipLvText;
    Ref<Image> ShipExpProgress;
    Ref<Text> ShipAddExp;
    Ref<Node> MaxLvText;
    Ref<Image> ExpPackageIcon;
    Ref<Text> ExpPackageNum;
    std::vector<Shared<Sprite>> ExpPackageSprs;

    // As the bar shows them; the experience counts from the level's start.
    int CurShipLv = 0;
    int CurShipExp = 0;
    int CurShipMaxExp = 0;

    /// What the bar has yet to take in, and the level that it will end at.
    int AddExp = 0;
    int NewLv = 0;
    Ref<Node> LvUpAnim;
};
