#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Button;
class CaptainItemUI;
class Image;
class LanguageLabel;
class Sprite;
class Text;
class VideoPlayer;

/// The chosen captain of the tavern: portrait, skill and what the next level adds, the parts gathered and the price,
/// the button that hires or raises him, and a silent clip of his skill.
class CaptainInfoUI : public Component {
public:
    void ChangeSelectedItem(const Ref<CaptainItemUI>& item);
    void PlayLvupAnim(int newLv);
    void ButtonOnClick();
    void StopVideo(bool withAction);
    void SellParts();
    void ExChangeParts();

    Ref<Button> Btn;
    int curCaptainId = 0;
    bool IsPlaying = false;

private:
    REFLECT(CaptainInfoUI, Component,
            Fields(Name, SkillName, SkillCd, SkillDes, SkillUpDes, BtnText, Btn, TopNote, SellBtn, LvLabel, Lv,
                   CostValue, ProgressText, CaptainIcon, SkillIcon, NameBgSprs, NameBg, Panel, MediaIamge),
            Actions(ButtonOnClick, SellParts, ExChangeParts));

    void OnDestroy() override;
    void ShowTexts(int id, int level, bool belowTop);
    void ShowPrice(const struct MyCaptain& captain, bool belowTop, bool unlocked);
    void ShowVideo();
    void OpenClip();

    Ref<LanguageLabel> Name;
    Ref<LanguageLabel> SkillName;
    Ref<LanguageLabel> SkillCd;
    Ref<LanguageLabel> SkillDes;
    Ref<LanguageLabel> SkillUpDes;
    Ref<LanguageLabel> BtnText;
    Ref<Node> TopNote; ///< In place of the button at the top level.
    Ref<Button> SellBtn;
    Ref<Node> LvLabel;
    Ref<Text> Lv;
    Ref<Text> CostValue;
    Ref<Text> ProgressText;
    Ref<Image> CaptainIcon;
    Ref<Image> SkillIcon;
    std::vector<Shared<Sprite>> NameBgSprs;
    Ref<Image> NameBg;
    Ref<Node> Panel;
    Ref<VideoPlayer> MediaIamge;
    Ref<Node> LvUpAnim;
};
