#pragma once

#include "config/Row.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

class AlphaGroup;
class Image;
class Sprite;
class Text;
struct MyCaptain;

/// One captain's card: picture, skill and level, and whichever marks its template has.
class CaptainItemUI : public Component {
public:
    void Init(const Shared<MyCaptain>& shown);
    /// Redraws it from the captain's record.
    void ChangeState();
    const Shared<MyCaptain>& Captain() const { return captain; }
    Shared<Sprite> SkillSprite() const;
    /// By the best score ever reached, so that a captain once opened stays open when the trophies fall.
    bool IsUnlocked() const;

    /// Whether he has the parts for his next level, and for being hired.
    bool CheckPicesEnough() const;
    bool CheckCanBuild() const;
    void CheckHasTask();

    /// Parts held against parts needed, in red while they fall short (the shared have/need text).
    static std::string getStr(int value, int need);

    void setColorA(float a);
    void ToClorA(bool fadeIn, float dur);

private:
    REFLECT(CaptainItemUI, Component,
            Fields(CaptainIcon, SkillIcon, Bg, SkillBg, BgSprs, LV, GreysLocked, StateLockSpr, StateUnLockSpr,
                   StateBuildSpr, StateUpSpr),
            Optional(StateIcon, LVText, LVBadge, NewTag, Light, TaskIcon), Requires(AlphaGroup));

    void ShowLocked(bool isLocked);
    void ShowNewTag(bool isNew);
    void ShowStateMark(bool isLocked);
    bool HasPartsFor(int level) const;

    Ref<Image> CaptainIcon;
    Ref<Image> SkillIcon;
    Ref<Image> Bg;
    Ref<Image> SkillBg;
    /// By quality.
    std::vector<Shared<Sprite>> BgSprs;
    Ref<Text> LV;
    Ref<Node> LVText;
    /// What the level and its caption stand on, which goes with them.
    Ref<Node> LVBadge;
    /// Whether a captain beyond the player's arena is shown grey and without a level.
    bool GreysLocked = false;
    Ref<Image> StateIcon;
    Shared<Sprite> StateLockSpr;
    Shared<Sprite> StateUnLockSpr;
    Shared<Sprite> StateBuildSpr;
    Shared<Sprite> StateUpSpr;
    Ref<Node> NewTag;
    Ref<Image> Light;
    Ref<Node> TaskIcon;

    Shared<MyCaptain> captain;
    Row<Config::captains> Rd;
    Tween LightAnim;
    Tween ToClorAC;
};
