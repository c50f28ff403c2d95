#pragma once

#include "config/Row.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "protocol/msg.pb.h"

class AlphaGroup;
class Countdown;
class CrewGetCardPosUI;
class LanguageLabel;
class Text;

/// The crew's recruiting: one or five at a time for gold or gems, a free one of each when its timer has run, and the
/// reveal of what came.
class CrewGetPanelUI : public Component {
public:
    /// 1 one for gold, 2 five for gold, 3 one for gems, 4 five for gems.
    void GetCrewByType(int type);
    void Sure();
    void OkBtnOnclick();
    void ShowHelp(int type);
    void CheckFree();
    void CheckRemainingTimes(bool gold);
    void ClearGetCards();

    int ChooseType = 0;

private:
    REFLECT(CrewGetPanelUI, Component,
            Fields(OneTimesGold, FiveTimesGold, OneTimesDiamond, FiveTimesDiamond, GoldFreeText, DiamondFreeText,
                   GoldFreeTimeLabel, DiamondFreeTimeLabel, FreeDot, FreeDot2, GoldDesLabel1, DiamondDesLabel1,
                   GoldDesLabel2, DiamondDesLabel2, GetPanel, BtnPanel, GetCardPosItem, GetPanelCG, Light, GetTitle,
                   Cards),
            Actions(GetCrewByType, OkBtnOnclick, ShowHelp, CheckFree));

    void OnCreate() override;
    void OnEnable() override;
    void Confirm(std::string_view content, int price, int count);
    bool IsFree(int kind) const;
    Task<> IGetCrew(int type);
    void Reveal(const Msg::RecruitCrewA& answer);
    void ShowFree(bool gold, int seconds);

    Ref<Text> OneTimesGold;
    Ref<Text> FiveTimesGold;
    Ref<Text> OneTimesDiamond;
    Ref<Text> FiveTimesDiamond;
    Ref<Node> GoldFreeText;
    Ref<Node> DiamondFreeText;
    Ref<Countdown> GoldFreeTimeLabel;
    Ref<Countdown> DiamondFreeTimeLabel;
    Ref<Node> FreeDot;
    Ref<Node> FreeDot2;
    Ref<LanguageLabel> GoldDesLabel1;
    Ref<LanguageLabel> DiamondDesLabel1;
    Ref<LanguageLabel> GoldDesLabel2;
    Ref<LanguageLabel> DiamondDesLabel2;
    Ref<Node> GetPanel;
    Ref<Node> BtnPanel;
    Ref<Node> GetCardPosItem;
    Ref<AlphaGroup> GetPanelCG;
    Ref<Node> Light;
    Ref<Node> GetTitle;
    Ref<Node> Cards;

    Row<Config::sailor_config> Rd;
    std::vector<Ref<CrewGetCardPosUI>> CardPosItems;
    Tween Anim;
    TaskHandle recruiting;
};
