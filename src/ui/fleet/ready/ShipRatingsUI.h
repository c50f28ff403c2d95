#pragma once

#include "config/config.pb.h"
#include "engine/scene/Node.h"

class Image;
class LanguageLabel;

/// What a ship is good at: its five rows of stars, its passive skill and its bond skill.
class ShipRatingsUI : public Component {
public:
    void ReloadAttrs(const Config::ships::Record& ship);

private:
    REFLECT(ShipRatingsUI, Component,
            Fields(SpeedStar, ArmorStar, CannonStar, TorpedoStar, RamStar, SpeedDes, SubText, SubIcon, SkillIcon,
                   ShipSkillDes, YokeSkillBg, YokeSkillDes, RamUnlockText));

    void OnCreate() override;

    void ShowStars(const Config::ships::Record& ship);
    void ShowPassiveSkill(const Config::ships::Record& ship);
    void ShowBondSkill(const Config::ships::Record& ship);

    /// Each is hidden, and copied for the stars of its row.
    Ref<Node> SpeedStar;
    Ref<Node> ArmorStar;
    Ref<Node> CannonStar;
    Ref<Node> TorpedoStar;
    Ref<Node> RamStar;
    Ref<LanguageLabel> SpeedDes;
    Ref<LanguageLabel> SubText;
    Ref<Image> SubIcon;
    Ref<Image> SkillIcon;
    Ref<LanguageLabel> ShipSkillDes;
    Ref<Node> YokeSkillBg;
    Ref<LanguageLabel> YokeSkillDes;
    Ref<LanguageLabel> RamUnlockText;

    std::vector<Ref<Node>> Stars;
};
