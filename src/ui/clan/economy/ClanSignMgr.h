/*
 * Declares a dialog whose public handlers, bound as Actions, lead to private tasks that await the
 * server, while the Check methods redraw from the shared game data.
 */
#pragma once

#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

class Button;
class LanguageLabel;
class Text;

/// The clan's daily sign-in, the wages that a deputy or the leader sends out of the clan's prestige, and the wage that
/// waits for the member.
class ClanSignMgr : public BaseDialog {
public:
    void Sign();
    void SendWage();
    // Answers the prompt that SendWage shows to a member who has not signed in.
    void SureSend();
    void Receive();
    void ShowSignList();

private:
    REFLECT(ClanSignMgr, BaseDialog,
            Fields(ProgressText, HasSignText, ContitionBg, SendBtn, RemainingTimes, AddPrestige, AddContribution,
                   SignBtn, SignBtnText, SignRemainigTime, WageIcon, WageNum, ReceiveWageBtn, PrestigeIcon, SignFrom),
            Actions(Sign, SendWage, SureSend, Receive, ShowSignList));

    void OnCreate() override;
    void OnEnable() override;

    void CheckSignBtn();
    // With false, ProgressText and CurCount keep their old values, and only the rounds and the
    // button are redrawn.
    void CheckSendBtn(bool refreshProgressText);
    void CheckReceiveWageBtn();
    void OnNotice(const Msg::Notice& notice);
    Task<> ISign();
    Task<> ISendWage();
    Task<> IReceive();
    Task<> IGetSignList();
    Task<> IRemaining();

    Ref<Text> ProgressText;
    Ref<LanguageLabel> HasSignText;
    Ref<Node> ContitionBg;
    Ref<Button> SendBtn;
    Ref<LanguageLabel> RemainingTimes;
    Ref<Text> AddPrestige;
    Ref<Text> AddContribution;
    Ref<Button> SignBtn;
    Ref<Node> SignBtnText;
    Ref<Text> SignRemainigTime;
    Ref<Node> WageIcon;
    Ref<Text> WageNum;
    Ref<Button> ReceiveWageBtn;
    Ref<Node> PrestigeIcon;
    Ref<Node> SignFrom;

    // Counted when the dialog is enabled, then raised by one at the member's own sign-in without a
    // new count.
    int SignCount = 0;
    // The prestige last written to ProgressText; the sign-in's flight shows the difference from
    // it.
    std::int64_t CurCount = 0;
};
