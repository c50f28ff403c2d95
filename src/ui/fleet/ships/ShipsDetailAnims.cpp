#include "ui/fleet/ships/ShipsDetailSceneMgr.h"

#include "assets/Resources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/maths/Math.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/fleet/ships/ShipGradeUI.h"
#include "ui/fleet/ships/ShipLvUpMgr.h"
#include "ui/fleet/ships/ShipModules.h"
#include "ui/fleet/ships/states/ShipDetailStateUpGradeUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/CountUp.h"

namespace {

constexpr float CountSeconds = 0.3f;
constexpr float PulseScale = 1.2f;
constexpr int StarsPerBand = 5;

} // namespace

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
    if (overflow && CurLv < CurMyShip->Lv) {
        ++CurLv;
        ReSetLv(CurLv, Rules::LevelCapOfGrade(CfgMgr::All(), CurMyShip->Grade));
        const auto levels = CfgMgr::GetTable<Config::ships_exp>();
        if (CurLv <= levels->records_size() - 1) {
            MaxExp = Entry(levels->records(), CurLv).exp() - Entry(levels->records(), CurLv - 1).exp();
        }
        CurExp = 0;
        ExpPrrgress->SetFill(0);
        ExpText->SetText(fmt::format("{}/{}", CurExp, MaxExp));
        co_await IAnimationAddExp(addExp - dif, true);
        co_return;
    }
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
    ReSetLv(CurLv, Rules::LevelCapOfGrade(CfgMgr::All(), CurMyShip->Grade));
    IsAnimation = false;
}

void ShipsDetailSceneMgr::EndGradeUp() {
    if (!Ins || Scenes::IsLeaving()) {
        return;
    }
    CheckState();
    RefreshLeft();
    RefreshExpPackage();
    ReSetLv(CurLv, Rules::LevelCapOfGrade(CfgMgr::All(), CurMyShip->Grade));
    if (CurLv < CurMyShip->Lv) {
        const auto levels = CfgMgr::GetTable<Config::ships_exp>();
        const int reached = Entry(levels->records(), std::min(CurLv, levels->records_size() - 1)).exp();
        Start(IAnimationAddExp(CurMyShip->Exp - reached, true));
    } else {
        IsAnimation = false;
    }
}

void ShipsDetailSceneMgr::PlayGradeUpStarAnim() {
    IsAnimation = true;
    const int star = GameData::GetShipGradeStar(CurMyShip->Grade);
    const Ref<Node> icon = Grade->Icon->GetNode();
    if (star == 1) {
        Tween::Sequence(Grade->GetNode())
            .Then(Tween::Scale(icon, Vec3(0, 1.8f, 1), 0.5f))
            .Call(this,
                  [this] {
                      Grade->Show(CurMyShip->Grade);
                      for (int hidden = 1; hidden < StarsPerBand && hidden < std::ssize(Grade->Stars); ++hidden) {
                          Grade->Stars[hidden]->SetActive(false);
                      }
                  })
            .Then(Tween::Scale(icon, Vec3(1), 0.2f))
            .Then(Tween::Scale(icon, Vec3(1.3f), 0.15f))
            .Then(Tween::Scale(icon, Vec3(1), 0.15f))
            .OnComplete(this, &ShipsDetailSceneMgr::PlayGradupAnim);
        return;
    }
    const Ref<Node> target = Grade->Stars.at(std::clamp(star - 1, 0, static_cast<int>(Grade->Stars.size()) - 1));
    const Ref<Node> flying = State4->Star->Instantiate(GetNode());
    flying->SetPosition(State4->Star->Position());
    Tween::Sequence(Grade->GetNode())
        .Then(Tween::Scale(flying, 1.5f, 0.8f))
        .Then(Tween::Move(flying, target->Position(), 0.3f))
        .With(Tween::Scale(flying, 1, 0.3f))
        .Call(this, [target] { target->SetActive(true); })
        .Then(Tween::Scale(flying, 2, 0.3f))
        .OnComplete(this, [this, flying] {
            flying->Destroy();
            PlayGradupAnim();
        });
}

Task<> ShipsDetailSceneMgr::IChangeAttrProgress(int index) {
    const auto part = static_cast<ShipPart>(index);
    const Ref<Text> text = AttrValues.at(index - 1);
    const int target = AttrValue(part);
    text->Get<CountUp>()->CountTo(target, CountSeconds);
    const float full = static_cast<float>(ShipModules::Full(CurShipId, part));
    float scale = 1;
    for (float t = 0; t < CountSeconds;) {
        const float before = t;
        t += Time::Delta();
        if (before < CountSeconds / 3) {
            scale = Lerp(1.0f, PulseScale, std::min(1.0f, t / (CountSeconds / 3)));
        } else if (before >= 2 * CountSeconds / 3) {
            scale = Lerp(PulseScale, 1.0f, std::min(1.0f, (t - 2 * CountSeconds / 3) / (CountSeconds / 3)));
        }
        text->GetNode()->SetLocalScale(Vec3(scale));
        AttrProgressbars.at(index - 1)->SetFill(SafeDivide(static_cast<float>(target), full));
        co_await NextFrame();
    }
    text->GetNode()->SetLocalScale(Vec3(1));
    CList.erase(index);
}

void ShipsDetailSceneMgr::CountPr() {
    PrValue->Get<CountUp>()->CountTo(GameData::GetShipPR(*CurMyShip, false), CountSeconds);
}
