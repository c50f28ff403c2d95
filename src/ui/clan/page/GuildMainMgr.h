/*
 * Declares the component behind the own clan's page. Its public refresh methods let other code
 * update one part of the page after a change, while the methods listed under Actions are bound to
 * buttons by name. It holds references to scene nodes but no clan data, which stays in GameData.
 */
#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class Button;
class ClanCard;
class FoldPanel;
class Image;
class LanguageLabel;
class Text;

/// The own clan's page: its figures and balances, its dots, and the way to its card, its settings, invitations,
/// leaving, and the clan's other dialogs.
class GuildMainMgr : public Component {
public:
    // Set in OnCreate, so it is empty until the page has been created once; callers should check
    // it first.
    static inline Ref<GuildMainMgr> Ins;

    // Redraws the whole page from the loaded clan; the flag makes no difference here.
    void Init(bool needRefreshList);
    void RefreshTokens();
    // Redraws just the activity figures, for changes that leave the rest of the page as it is.
    void RefreshActiveP();
    void CheckDot();
    void RefreshSelfGuildMembersList();
    void SetName(const std::string& name);

    void ShowGuildInfo();
    void ShowEditGuildInfo();
    void Invite();
    void Quite();
    void ShowCondition();
    void ShowActivePDes();
    void ShowTokenRules();
    void ShowLvUp();
    void ShowGift();
    void ExchangeToken();
    void ShowSign();
    void ExchangePrestige();
    void ShowClanShop();

private:
    REFLECT(GuildMainMgr, Component,
            Fields(TokenValue, PrestigeValue, FundValue, ContributionValue, QuiteBtn, QuiteText, EditBtn, InviteBtn,
                   ConditionFold, SignDot, ContributionDot, GiftDot),
            Actions(ShowGuildInfo, ShowEditGuildInfo, Invite, Quite, ShowCondition, ShowActivePDes, ShowTokenRules,
                    ShowLvUp, ShowGift, ExchangeToken, ShowSign, ExchangePrestige, ShowClanShop));

    void OnCreate() override;
    void OnEnable() override;
    Task<> IGetClanInfo();
    void OnNotice(const Msg::Notice& notice);
    void ShowInviteBtn();

    const ClanCard& Card() const;

    Ref<Text> TokenValue;
    Ref<Text> PrestigeValue;
    Ref<Text> FundValue;
    Ref<Text> ContributionValue;
    Ref<Node> QuiteBtn;
    Ref<LanguageLabel> QuiteText;
    Ref<Node> EditBtn;
    // A Button rather than a Node, because it is both hidden and disabled, by different rules.
    Ref<Button> InviteBtn;
    Ref<FoldPanel> ConditionFold;
    Ref<Node> SignDot;
    Ref<Node> ContributionDot;
    Ref<Node> GiftDot;
};
