/*
 * Holds the ship screen's animations: the experience bar, the grade's star, the counted statistics
 * and the slide between tabs. IsAnimation is the lock they share: it is set when a chain starts
 * and cleared at its last step, and until then SetShip, Pay and a change of tab are turned away. A
 * level gained runs from the bar to the dialog and on to EndLvUp. A new grade runs from the star
 * through FadeAway to the dialog and EndGradeUp, which may start the bar again.
 */
#include "ui/fleet/ships/ShipsDetailSceneMgr.h"

#include "assets/Resources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/maths/Math.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "platform/device/ShareMediator.h"
#include "ui/fleet/ships/ShipGradeUI.h"
#include "ui/fleet/ships/ShipLvUpMgr.h"
#include "ui/fleet/ships/states/ShipDetailStateUpGradeUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/CountUp.h"
#include "ui/widgets/ShipModules.h"

namespace {

constexpr float CountSeconds = 0.3f;
constexpr float PulseScale = 1.2f;
constexpr int StarsPerBand = 5;
constexpr float SlideDistance = 380;
constexpr float NotchSlideDistance = 440;
constexpr float SlideSeconds = 0.3f;

} // namespace

// Fills the bar one level at a time and calls itself for the rest. With the bar at 80 of 100 and
// 50 to add, it fills the missing 20, raises the shown level and goes on from 0 with 30. endLvUp
// tells whether a level has been gained on the way.
Task<> ShipsDetailSceneMgr::IAnimationAddExp(int addExp, bool endLvUp) {
    IsAnimation = true;
    const int dif = MaxExp - CurExp;
    const bool overflow = dif < addExp;
    const int start = CurExp;
    const int target = overflow ? MaxExp : start + addExp;
    for (float t = 0; t < CountSeconds;) {
        t += Time::Delta();
        CurExp = ToInt(Lerp(static_cast<float>(start), static_cast<float>(target), std::min(1.0f, t / CountSeconds)));
        ExpPrrgress->SetFill(SafeDivide(static_cast<float>(CurExp), static_cast<float>(MaxExp)));
        ExpText->SetText(fmt::format("{}/{}", CurExp, MaxExp));
        co_await NextFrame();
    }
    // CurLv is the level on show and trails the ship's own. Once they meet, experience beyond the
    // bar is not carried on and the bar stays full.
    if (overflow && CurLv < CurMyShip->Lv) {
        ++CurLv;
        ReSetLv(CurLv, GetMaxLvByGrade(CurMyShip->Grade));
        const auto levels = CfgMgr::GetTable<Config::ships_exp>();
        if (CurLv <= levels->records_size() - 1) {
            // The table holds running totals, so a level's span is the difference of two
            // neighbours: totals of 100 and 250 give a bar of 150.
            MaxExp = Entry(levels->records(), CurLv).exp() - Entry(levels->records(), CurLv - 1).exp();
        }
        CurExp = 0;
        ExpPrrgress->SetFill(0);
        ExpText->SetText(fmt::format("{}/{}", CurExp, MaxExp));
        // Passing true makes the innermost call open the dialog, so several levels gained at once
        // are celebrated together.
        co_await IAnimationAddExp(addExp - dif, true);
        co_return;
    }
    // With a level gained the lock stays on until the dialog goes and EndLvUp clears it.
    if (endLvUp) {
        PlayLvupAnim();
    } else {
        IsAnimation = false;
    }
}

void ShipsDetailSceneMgr::OpenLvUpDialog(bool isGradeUp) {
    if (LvUpAnim) {
        LvUpAnim->Destroy();
    }
    // The dialog hangs two nodes above this one, outside the screen's own branch, which is why
    // BackMain destroys it separately.
    LvUpAnim = Resources::Load("Scenes/ShipLvUpPanel")->Instantiate(GetNode()->Parent()->Parent());
    const Ref<ShipLvUpMgr> dialog = LvUpAnim->Get<ShipLvUpMgr>();
    if (isGradeUp) {
        dialog->InitByGradeUp(*CurMyShip, CurMyShip->Grade, {this, &ShipsDetailSceneMgr::EndGradeUp});
    } else {
        dialog->InitByLvUp(*CurMyShip, CurMyShip->Lv, {this, &ShipsDetailSceneMgr::EndLvUp});
    }
    RestartCountUps();
}

void ShipsDetailSceneMgr::PlayLvupAnim() {
    OpenLvUpDialog(false);
}

void ShipsDetailSceneMgr::PlayGradupAnim() {
    OpenLvUpDialog(true);
}

// Starts a count for each statistic in place of one still running, so that two tasks do not write
// the same text. The keys are the parts' own numbers, from 1, as in OnModuleUpgraded.
void ShipsDetailSceneMgr::RestartCountUps() {
    for (const ShipPart part : Rules::AllShipParts) {
        const int index = static_cast<int>(part);
        if (const auto found = CList.find(index); found != CList.end()) {
            found->second.Stop();
        }
        CList[index] = Start(IChangeAttrProgress(index));
    }
    CountPr();
}

void ShipsDetailSceneMgr::EndLvUp() {
    ReSetExp();
    ReSetLv(CurLv, GetMaxLvByGrade(CurMyShip->Grade));
    IsAnimation = false;
}

// Also called when the dialog is destroyed along with the screen or the scene, when nothing is
// left to refresh.
void ShipsDetailSceneMgr::EndGradeUp() {
    if (!Ins || Scenes::IsLeaving()) {
        return;
    }
    CheckState();
    RefreshLeft();
    RefreshExpPackage();
    ReSetLv(CurLv, GetMaxLvByGrade(CurMyShip->Grade));
    if (CurLv < CurMyShip->Lv) {
        const auto levels = CfgMgr::GetTable<Config::ships_exp>();
        // The total at the end of the level on show, held to the table's last entry. What the ship
        // has beyond it is left to animate: from a full bar nothing is missing, so the first pass
        // moves straight on to the next level.
        const int reached = Entry(levels->records(), std::min(CurLv, levels->records_size() - 1)).exp();
        Start(IAnimationAddExp(CurMyShip->Exp - reached, true));
    } else {
        IsAnimation = false;
    }
}

// Names a tween by its node's address and a suffix, and notes the name so that OnDestroy can kill
// it. Two tweens on one node need different suffixes, as the move and the scale of the flying star
// do, or they would share an id.
std::string ShipsDetailSceneMgr::AnimId(const Ref<Node>& node, std::string_view suffix) {
    std::string id = fmt::format("{}{}", reinterpret_cast<std::uintptr_t>(node.Get()), suffix);
    AllAnimIds.insert(id);
    return id;
}

void ShipsDetailSceneMgr::PlayGradeUpStarAnim() {
    IsAnimation = true;
    const int star = GameData::GetShipGradeStar(CurMyShip->Grade);
    // The first star means that the grade opened a new band, so the icon changes and the old stars
    // go; otherwise one star is added.
    if (star == 1) {
        PlayNewBandAnim();
    } else {
        PlayNewStarAnim(star);
    }
}

void ShipsDetailSceneMgr::PlayNewBandAnim() {
    const Ref<Node> icon = Grade->Icon->GetNode();
    // The icon narrows to no width first, which hides the change of sprite, and then opens out
    // again.
    Tween::Scale(icon, Vec3(0, 1.8f, 0), 0.5f).SetId(AnimId(icon)).OnComplete(this, [this, icon] {
        Grade->Icon->SetSprite(MenuMgr::Ins->GetShipGradeSpr(GameData::GetShipGradeLv(CurMyShip->Grade) - 1));
        Tween::Scale(icon, Vec3(1), 0.2f).SetId(AnimId(icon)).OnComplete(this, &ShipsDetailSceneMgr::FlashGradeIcon);
        // Star 0 stays lit as the new band's first. The others shrink, are hidden and get their
        // width and height back, ready to be shown again.
        for (int hidden = 1; hidden < StarsPerBand && hidden < std::ssize(Grade->Stars); ++hidden) {
            const Ref<Node> shrinking = Grade->Stars[hidden];
            Tween::Scale(shrinking, Vec3(0), 0.4f).SetId(AnimId(shrinking)).OnComplete(this, [shrinking] {
                shrinking->SetActive(false);
                shrinking->SetLocalScale(Vec3(1, 1, 0));
            });
        }
    });
}

void ShipsDetailSceneMgr::FlashGradeIcon() {
    const Ref<Node> icon = Grade->Icon->GetNode();
    const Ref<Node> flash = icon->Instantiate(icon);
    flash->SetLocalPosition(Vec3(0));
    FadeAway(flash, 1.8f);
}

void ShipsDetailSceneMgr::PlayNewStarAnim(int star) {
    const Ref<Node> target = Grade->Stars.at(std::clamp(star - 1, 0, static_cast<int>(Grade->Stars.size()) - 1));
    const Ref<Node> flying = State4->Star->Instantiate(GetNode());
    // The copy hangs under another parent, so it takes the position in the scene rather than the
    // local one.
    flying->SetPosition(State4->Star->Position());
    Tween::Scale(flying, 1.5f, 0.8f).SetId(AnimId(flying)).OnComplete(this, [this, flying, target] {
        Tween::Move(flying, target->Position(), 0.3f).SetId(AnimId(flying, "domove"));
        Tween::Scale(flying, 1, 0.3f).SetId(AnimId(flying)).OnComplete(this, [this, flying, target] {
            // The real star lights up only when the copy has reached it, and the copy then fades
            // on top.
            target->SetActive(true);
            FadeAway(flying, 2);
        });
    });
}

// Both ways of showing a new grade end here, and the dialog opens once the copy is gone. Growth
// and fade last equally long, so the growth is killed before its node is destroyed.
void ShipsDetailSceneMgr::FadeAway(const Ref<Node>& copy, float scale) {
    const std::string growing = AnimId(copy, "doscale");
    Tween::Scale(copy, scale, 0.3f).SetId(growing);
    UiTween::Fade(copy->Get<Image>(), 0, 0.3f).SetId(AnimId(copy)).OnComplete(this, [this, copy, growing] {
        Tween::KillOf(copy);
        Tween::KillId(growing);
        AllAnimIds.erase(growing);
        copy->Destroy();
        PlayGradupAnim();
    });
}

Task<> ShipsDetailSceneMgr::IChangeAttrProgress(int index) {
    const auto part = static_cast<ShipPart>(index);
    const Ref<Text> text = AttrValues.at(index - 1);
    const Ref<CountUp> shown = text->Get<CountUp>();
    // Starts from the number on show, so a count that replaces another goes on from where that one
    // stood.
    const auto start = static_cast<float>(shown->Shown());
    const int target = AttrValue(part);
    const float full = static_cast<float>(ShipModules::Full(CurShipId, part));
    float scale = 1;
    for (float t = 0; t < CountSeconds;) {
        const float before = t;
        t += Time::Delta();
        // The pulse grows for 0.1 s, holds and shrinks for 0.1 s. The phase goes by the time
        // before the frame, so a long frame that crosses 0.1 s still ends the growth at the full
        // 1.2.
        if (before < CountSeconds / 3) {
            scale = Lerp(1.0f, PulseScale, std::min(1.0f, t / (CountSeconds / 3)));
        } else if (before >= 2 * CountSeconds / 3) {
            scale = Lerp(PulseScale, 1.0f, std::min(1.0f, (t - 2 * CountSeconds / 3) / (CountSeconds / 3)));
        }
        text->GetNode()->SetLocalScale(Vec3(scale));
        shown->Set(CeilToInt(Lerp(start, static_cast<float>(target), std::min(1.0f, t / CountSeconds))));
        // The bar jumps to the target at once; only the number counts.
        AttrProgressbars.at(index - 1)->SetFill(SafeDivide(static_cast<float>(target), full));
        co_await NextFrame();
    }
    text->GetNode()->SetLocalScale(Vec3(1));
    shown->Set(target);
    CList.erase(index);
}

void ShipsDetailSceneMgr::CountPr() {
    StopTask(ChangePrTask);
    Start(IChangePr(), ChangePrTask);
}

Task<> ShipsDetailSceneMgr::IChangePr() {
    const Ref<CountUp> shown = PrValue->Get<CountUp>();
    const auto start = static_cast<float>(shown->Shown());
    const auto target = static_cast<float>(GameData::GetShipPR(*CurMyShip, false));
    for (float t = 0; t < CountSeconds;) {
        t += Time::Delta();
        shown->Set(CeilToInt(Lerp(start, target, std::min(1.0f, t / CountSeconds))));
        co_await NextFrame();
    }
}

int ShipsDetailSceneMgr::GetMaxLvByGrade(int grade) {
    return Rules::LevelCapOfGrade(CfgMgr::All(), grade);
}

// Slides the old pair of panels out and the pair of ShowingState in. The caller has set
// ShowingState already, while ShowingLeft and ShowingRight keep the old pair until the end.
void ShipsDetailSceneMgr::PlayChangeShowingAnimation() {
    const float distance = ShareMediator::IsNotchScreen() ? NotchSlideDistance : SlideDistance;
    IsAnimation = true;
    ChangeShowingSeq.Kill();
    const auto [left, right] = ShowingState == 1   ? std::pair(SkinLeftPanel, SkinRightPanel)
                               : ShowingState == 0 ? std::pair(AttrLeftPanel, AttrRightPanel)
                                                   : std::pair(CoatingLeftPanel, CoatingRightPanel);
    // The tabs have hidden the page that goes; it stays in sight while it slides out.
    const Ref<Node> going = ShowingLeft->GetNode()->Parent();
    going->SetActive(true);
    left->GetNode()->Parent()->SetActive(true);
    // The panels rest where the template puts them; each slides out by twice the distance and the next one in.
    const auto slide = [this](const Ref<Rect>& panel, float from, float to) {
        const float rest = RestX(panel);
        panel->SetAnchoredX(rest + from);
        return Tween::Number(panel, rest + from, rest + to, SlideSeconds / 2,
                             [panel](float x) { panel->SetAnchoredX(std::round(x)); });
    };
    const Ref<Rect> goingLeft = ShowingLeft;
    const Ref<Rect> goingRight = ShowingRight;
    left->SetAnchoredX(RestX(left) - 2 * distance);
    right->SetAnchoredX(RestX(right) + 2 * distance);
    ChangeShowingSeq = Tween::Sequence(this)
                           .Then(slide(goingLeft, 0, -2 * distance))
                           .With(slide(goingRight, 0, 2 * distance))
                           .Then(slide(left, -2 * distance, 0))
                           .With(slide(right, 2 * distance, 0))
                           .OnComplete(this, [this, going, goingLeft, goingRight, left, right] {
                               // The pages may share a parent, and then hiding the old one would
                               // hide the new one too.
                               if (going != left->GetNode()->Parent()) {
                                   going->SetActive(false);
                               }
                               // The old panels go back to rest, ready for the next time their tab
                               // is chosen.
                               goingLeft->SetAnchoredX(RestX(goingLeft));
                               goingRight->SetAnchoredX(RestX(goingRight));
                               ShowingLeft = left;
                               ShowingRight = right;
                               IsAnimation = false;
                           });
}

// Remembers where a panel rests at the first call, which therefore has to come before the panel is
// first moved. Later calls return that value even in the middle of a slide.
float ShipsDetailSceneMgr::RestX(const Ref<Rect>& panel) {
    const auto found = restX.find(panel.Get());
    if (found != restX.end()) {
        return found->second;
    }
    return restX[panel.Get()] = panel->AnchoredPosition().x;
}
