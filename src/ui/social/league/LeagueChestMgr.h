#pragma once

#include "ui/common/BaseDialog.h"

class Image;
class LanguageLabel;
class LeagueChestPreview;
class Text;

/// The league chest of the player's waters, which the weekly ranking opens: what it holds, and its claim once the
/// league has ended.
class LeagueChestMgr : public BaseDialog {
public:
    static inline Ref<LeagueChestMgr> Ins;

    void ReceiveReward();
    void ShowRules();
    void Close();

private:
    REFLECT(LeagueChestMgr, BaseDialog, Fields(Icon, LvName, ScoreText, Preview, BtnIamge),
            Actions(ReceiveReward, ShowRules, Close));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ShowButton() const;
    Task<> IOpenBox();

    Ref<Image> Icon;
    Ref<LanguageLabel> LvName;
    Ref<Text> ScoreText;
    Ref<LeagueChestPreview> Preview;
    Ref<Image> BtnIamge;
};
