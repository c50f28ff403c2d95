#pragma once

#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

class Button;
class Image;
class LanguageLabel;
class Text;

/// The clan's level and its price, the level-up for those whose job allows it, and the day's contributions: an
/// advert, gold, gems or tokens for fund to the clan and clan tokens to the member.
class ClanLvUpMgr : public BaseDialog {
public:
    void LvUp();
    void Contribution(int type);
    void ShowRules();
    void ShowRank();

private:
    REFLECT(ClanLvUpMgr, BaseDialog,
            Fields(CurLvIcon, NextLvIcon, CurLvIcon2, FundText, TokenText, LvUpBtn, LvUpCondition, Items, Tips1,
                   UnTopPanel, HasTopPanel, FundIcon),
            Actions(LvUp, Contribution, ShowRules, ShowRank));

    void OnCreate() override;
    void OnEnable() override;

    void CheckLvUpBtnEnable(bool changeProgress);
    void CheckContributionBtnEnable();
    void ShowRowTexts();
    void OnNotice(const Msg::Notice& notice);
    Task<> IContribution(int type);
    Task<> IGetAdB();
    Task<> ILvUp();
    Task<> IGetRank();
    Task<> IRemaining();
    void AdLoadResult(bool success);
    void AdCompleteCallback();

    Ref<Image> CurLvIcon;
    Ref<Image> NextLvIcon;
    Ref<Image> CurLvIcon2;
    Ref<Text> FundText;
    Ref<Text> TokenText;
    Ref<Button> LvUpBtn;
    Ref<Node> LvUpCondition;
    std::vector<Ref<Node>> Items;
    Ref<LanguageLabel> Tips1;
    Ref<Node> UnTopPanel;
    Ref<Node> HasTopPanel;
    Ref<Node> FundIcon;
};
