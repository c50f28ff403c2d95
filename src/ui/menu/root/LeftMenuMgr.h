#pragma once

#include "engine/scene/Node.h"

class Image;
class MenuMgr;
class Rect;

/// The menu that slides in from the left edge, with the entries that are needed less often.
class LeftMenuMgr : public Component {
public:
    /// Both are ignored during a slide.
    void Show();
    void Hide();
    bool IsShow() const { return mIsShow; }

    void ShowMail();
    void ShowRank();
    void ShowRename();
    void ShowSetting();
    void ShowShare();
    void ShowSign();
    void ShowVip();
    void ToAchievement();

    Ref<Image> VipIcon;
    Ref<Image> CameraIcon;

    // The entries that have a "Dot".
    Ref<Node> MailItem;
    Ref<Node> AchievementItem;
    Ref<Node> SettingItem;
    Ref<Node> RankItem;
    Ref<Node> SignItem;

private:
    REFLECT(LeftMenuMgr, Component,
            Fields(Bg, VipIcon, CameraIcon, VipItem, MailItem, AchievementItem, SettingItem, RankItem, SignItem),
            Actions(Hide, ShowMail, ShowRank, ShowRename, ShowSetting, ShowShare, ShowSign, ShowVip, ToAchievement));

    void OnCreate() override;
    void Slide(bool isIn);
    void Choose(void (MenuMgr::*open)());

    Ref<Rect> Bg;
    Ref<Node> VipItem;
    bool IsAnimationing = false;
    bool mIsShow = false;
};
