/*
 * Counts a damage number up from zero over its first seconds and destroys its node when its time
 * runs out.
 */
#include "ui/battle/feeds/DamageUI.h"

#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER(DamageUI);

namespace {

constexpr float CountSeconds = 2;
constexpr float LifeAfterMerge = 1;

} // namespace

void DamageUI::Init(const Shared<Sprite>& icon, int damage, float dur) {
    Img->SetSprite(icon);
    Damage = damage;
    Dur = dur;
}

void DamageUI::AddNum(int damage) {
    Damage += damage;
    // A late hit stays readable for at least a second, and a longer remaining time is kept.
    Dur = std::max(Dur, LifeAfterMerge);
}

void DamageUI::OnFrame() {
    age += Time::Delta();
    // A total of 300 shows 150 after one second; after two, added damage shows at once.
    DamageText->SetText(std::to_string(ToInt(static_cast<double>(Damage) * Clamp01(age / CountSeconds))));
    Dur -= Time::Delta();
    if (Dur <= 0) {
        GetNode()->Destroy();
    }
}

void DamageUI::OnDestroy() {
    if (BattleInfo::Ins) {
        std::erase(BattleInfo::Ins->NeedHides2, Ref<Node>(GetNode()));
    }
}
