#pragma once

#include "config/Row.h"
#include "ui/common/BaseDialog.h"

class Image;
class LanguageLabel;
class RecycledList;
class Sprite;
class Text;

/// A ship's bond skill: its description at a chosen level, whether that level is active, and a list of all levels
/// with the ships and ship levels that each asks for.
class YokeSkillDetailMgr : public BaseDialog {
public:
    static inline Ref<YokeSkillDetailMgr> Ins;

    void Init(int shipId);
    void ChangeContentByLv(int lv, bool needRefreshList);

    Shared<Sprite> YokeSkillBgSpr1;
    Shared<Sprite> YokeSkillBgSpr2;
    Ref<Image> SkillIcon;
    Row<Config::yoke_skill> YokeSkillRd;
    int ShipId = 0;
    int CurLv = 0;

private:
    REFLECT(YokeSkillDetailMgr, BaseDialog,
            Fields(YokeSkillBgSpr1, YokeSkillBgSpr2, YokeSkillBg, TopTitle, LvText, SkillIcon, Des, ActivedColor,
                   UnActiveColor, ListView));

    void OnCreate() override;
    void OnEnable() override;
    Task<> IToIndex();

    Ref<Image> YokeSkillBg;
    Ref<LanguageLabel> TopTitle;
    Ref<Text> LvText;
    Ref<LanguageLabel> Des;
    Color ActivedColor;
    Color UnActiveColor;
    Ref<RecycledList> ListView;
    TaskHandle toIndex;
};
