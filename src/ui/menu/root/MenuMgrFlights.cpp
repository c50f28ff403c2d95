/*
 * Shows gains on the menu: icons fly to the top bar while its number counts up, and single reward
 * items fly to a button of the main panel. A count compares the player's stored total with the
 * number on the label, sends the icons off and starts a timed sequence beside them. Counts of the
 * three kinds share one lock on touch, which the last of them to end gives back together with the
 * order of the layers. Flights started without a count change neither the number nor the lock.
 */
#include "ui/menu/root/MenuMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Random.h"
#include "engine/core/strings/Parse.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "ui/common/LoadingUI.h"
#include "ui/common/TopInfoMgr.h"
#include "ui/menu/main_panel/MainSceneMgr.h"

#include <fmt/format.h>

namespace {

// Times are in beats of GameConfig::AnimationTimeRate seconds, and distances in the units of the world.
constexpr float ScatterBeats = 0.8f;
constexpr float HoverBeats = 0.8f;
constexpr float HomeBeats = 0.5f;
constexpr float StaggerBeats = 0.1f;
constexpr float CountStepBeats = 0.1f;
constexpr float CountTailBeats = 0.5f;
constexpr float ItemSwellBeats = 0.5f;
constexpr float CentreShrinkSeconds = 0.5f;
constexpr float IconScatter = 1;
constexpr float ItemScatter = 2;
constexpr float IconSwell = 1.5f;
constexpr float ItemSwell = 1.15f;
constexpr float ItemShrink = 0.5f;
constexpr int BatchSize = 10;
constexpr int MaxBatches = 3;

float Beats(float count) {
    return count * GameConfig::AnimationTimeRate;
}

// The label itself records what the player has seen, so its text has to stay a plain whole number.
// CountUp writes it without separators and this reads it back.
int64_t Shown(const Text& label) {
    return Parse<int64_t>(label.GetText());
}

// One id for each kind, so StopCounts can kill the gold count and leave a gem count running.
std::string CountId(MenuMgr::CurrencyKind kind) {
    return fmt::format("BarCount{}", static_cast<int>(kind));
}

Vec3 PlaceOf(const Ref<Node>& node) {
    const Ref<Rect> rect = node->Get<Rect>();
    return rect ? rect->WorldPosition() : node->Position();
}

// Spreads over a square, not a circle: a reach of 2 gives x and y between -2 and 2.
Vec3 Scatter(float reach) {
    const float x = Random::Range(-reach, reach);
    return {x, Random::Range(-reach, reach), 0};
}

void Arrive(const Ref<Node>& flyer) {
    Audio::Play(SoundMgr::NumChanged);
    flyer->Destroy();
}

// MainSceneMgr::Ins must exist even for a type that has no button here, which is sent to the
// origin of the world.
Vec3 HomeOfItem(int type) {
    const MainSceneMgr& panel = *MainSceneMgr::Ins;
    switch (type) {
    case MenuMgr::CrewTokenItem:
        return PlaceOf(panel.CrewBtn);
    case MenuMgr::CaptainPieceItem:
        return PlaceOf(panel.TavernBtn);
    case MenuMgr::ShipPieceItem:
        return PlaceOf(panel.DockBtn);
    default:
        return Vec3(0);
    }
}

// Returns a reference, so CountUp can also increment the member it picks. Whatever is neither gold
// nor gem is taken for token.
template <class T>
T& OfKind(int type, T& gold, T& gem, T& token) {
    if (type == MenuMgr::GoldKind) {
        return gold;
    }
    return type == MenuMgr::GemKind ? gem : token;
}

} // namespace

// With 100 on the label and 250 owned, 150 are counted up; with 80 owned the label is simply set
// to 80.
void MenuMgr::AnimationGetGold(const Ref<Node>& fromT, bool toC) {
    const int64_t gold = GameData::MyPlayerInfo->gold;
    if (gold > Shown(*GoldText)) {
        CountUp(fromT, GoldKind, gold, toC);
    } else {
        SetGold(gold, true);
    }
}

// A positive gemNum is added to the label and the stored total is ignored: 40 shown and 5 given
// end at 45. With 0 the stored total decides, as it does for gold.
void MenuMgr::AnimationGetDiamond(const Ref<Node>& fromT, int gemNum, bool toC) {
    const int gems = GameData::MyPlayerInfo->gem;
    if (gemNum > 0) {
        CountUp(fromT, GemKind, Shown(*GemText) + gemNum, toC);
    } else if (gems > Shown(*GemText)) {
        CountUp(fromT, GemKind, gems, toC);
    } else {
        SetGem(gems, true);
    }
}

void MenuMgr::AnimationGetToken(const Ref<Node>& fromT, bool toC) {
    const int64_t tokens = GameData::MyPlayerInfo->rmbToken;
    if (tokens > Shown(*TokenText)) {
        CountUp(fromT, TokenKind, tokens, toC);
    } else {
        SetToken(tokens, true);
    }
}

// Needs a target above the number on the label, which the callers see to, because the digits of
// the gain set the number of icons.
void MenuMgr::CountUp(const Ref<Node>& from, CurrencyKind kind, int64_t target, bool toC) {
    const Ref<Text> label = OfKind(kind, GoldText, GemText, TokenText);
    const int64_t start = Shown(*label);
    const int64_t gain = target - start;

    TopPanel->SetActive(true);
    TopPanel->MoveToFront();
    Loading->GetNode()->MoveToFront();
    // One batch for each digit after the first, three at most, and then the last digit in single
    // icons: a gain of 7 sends 7, 45 sends 10 and 5, and 1234 sends 30 and 4.
    const int batches = std::min(static_cast<int>(std::to_string(gain).size()) - 1, MaxBatches);
    for (int batch = 0; batch < batches; ++batch) {
        FlyIcons(from, BatchSize, kind, toC);
    }
    FlyIcons(from, static_cast<int>(gain % BatchSize), kind, toC);

    // These counters go up once for each sequence started, and EndCount takes AnimationNum and
    // countsOf down again.
    CanTouch = false;
    ++AnimationNum;
    ++countsOf.at(kind);
    ++OfKind(kind, writes.Gold, writes.Gems, writes.Tokens);
    const auto show = [label, start, gain](float share) {
        label->SetText(std::to_string(start + std::llround(static_cast<double>(gain) * share)));
    };
    // Small gains count for a shorter time: 3 takes 0.3 beats, while 10 or more takes one beat.
    const auto steps = static_cast<float>(std::min<int64_t>(gain, BatchSize));
    // The first wait, 0.8 + 0.8 + 0.5 = 2.1 beats, is the flight of the first icon, so the number
    // starts to move as that icon lands. The end hangs on the kill, so a count that StopCounts
    // cuts short passes through EndCount too.
    Tween::Sequence(this)
        .Wait(Beats(ScatterBeats + HoverBeats + HomeBeats))
        .Then(Tween::Number(this, 0, 1, Beats(steps * CountStepBeats), show))
        .Wait(Beats(CountTailBeats))
        .SetId(CountId(kind))
        .OnKill(this, [this, kind] { EndCount(kind); });
}

// AnimationNum covers all kinds, so just the last count restores the layers, with loading moved
// last to end on top, and lets NeedShowTop decide about the bar that CountUp forced into view.
// While the scene is being left the counters still fall, but the panels are not touched.
void MenuMgr::EndCount(CurrencyKind kind) {
    --countsOf.at(kind);
    if (--AnimationNum > 0 || Scenes::IsLeaving()) {
        return;
    }
    LeftMenuPanel->MoveToFront();
    DialogPanel->MoveToFront();
    Loading->GetNode()->MoveToFront();
    CanTouch = true;
    TopPanel->SetActive(NeedShowTop());
}

void MenuMgr::StopCounts(CurrencyKind kind) {
    if (IsCounting(kind)) {
        Tween::KillId(CountId(kind));
    }
}

void MenuMgr::AnimationAdd(const Ref<Node>& fromT, int num, int type) {
    FlyIcons(fromT, num, type, false);
}

void MenuMgr::AnimationAddToC(const Ref<Node>& fromT, int num, int type) {
    FlyIcons(fromT, num, type, true);
}

// With toC the icons gather around MainPanel and hang beside the top bar instead of inside it;
// otherwise they spread around their start. Each call numbers its icons from 0, so the batches of
// one count fly at the same time.
void MenuMgr::FlyIcons(const Ref<Node>& from, int num, int type, bool toC) {
    const Ref<Node> original = OfKind(type, GoldIcon, GemIcon, TokenIcon);
    const Ref<Node> home = OfKind(type, GoldText, GemText, TokenText)->GetNode()->Parent()->Find("Image");
    const Vec3 start = PlaceOf(from);
    const Vec3 gathering = toC ? PlaceOf(MainPanel) : start;
    const float shrinkSeconds = toC ? CentreShrinkSeconds : Beats(HomeBeats);

    for (int index = 0; index < num; ++index) {
        const Ref<Node> icon = original->Instantiate(toC ? TopPanel->Parent() : TopPanel);
        icon->Get<Rect>()->SetWorldPosition(start);
        // Runs once the icon has spread out, so the place of its home is read then and not at the
        // start.
        const auto flyHome = [icon, home, shrinkSeconds] {
            Tween::Scale(icon, 1.0f, shrinkSeconds).SetDelay(Beats(HoverBeats));
            Tween::Move(icon, PlaceOf(home), Beats(HomeBeats)).SetDelay(Beats(HoverBeats)).OnComplete(icon, [icon] {
                Arrive(icon);
            });
        };
        const float delay = Beats(static_cast<float>(index) * StaggerBeats);
        Tween::Scale(icon, IconSwell, Beats(ScatterBeats)).SetDelay(delay);
        Tween::Move(icon, gathering + Scatter(IconScatter), Beats(ScatterBeats))
            .SetDelay(delay)
            .OnComplete(icon, flyHome);
    }
}

void MenuMgr::AddOnhookItem(const Ref<Node>& item, Vec3 fromPos, int type, float delayTime, bool toC,
                            float parentScale) {
    const Ref<Node> copy = item->Instantiate(MainPanel->Parent());
    // A size that depends on the parent would now be a share of the whole screen.
    copy->Get<Rect>()->SetSize(item->Get<Rect>()->Size());
    copy->Get<Rect>()->SetWorldPosition(fromPos);
    // The copy has left its old parent and must carry that parent's scale itself: 0.5 under a
    // parent of 1.2 becomes 0.6.
    copy->SetLocalScale(item->LocalScale() * parentScale);
    FlyItem(copy, type, delayTime, toC);
}

// The given node itself flies and is destroyed on arrival, unlike in AddOnhookItem, which sends a
// copy.
void MenuMgr::AnimationItem(const Ref<Node>& fromT, int type, float delayTime) {
    FlyItem(fromT, type, delayTime, false);
}

void MenuMgr::AnimationItemToC(const Ref<Node>& fromT, int type, float delayTime) {
    FlyItem(fromT, type, delayTime, true);
}

// The item stays hidden for delayTime, which is passed on as it is and not turned into beats. Its
// sizes are relative to its own scale, of which x stands for all axes: 0.8 swells to 0.92 and
// shrinks to 0.4.
void MenuMgr::FlyItem(const Ref<Node>& item, int type, float delayTime, bool toC) {
    const float scale = item->LocalScale().x;
    item->SetActive(false);
    const Tween flight = Tween::Sequence(item).Wait(delayTime).Call(item, [item] { item->SetActive(true); });
    flight.Then(Tween::Scale(item, ItemSwell * scale, Beats(toC ? 1 : ItemSwellBeats)));
    if (toC) {
        flight.With(Tween::Move(item, PlaceOf(MainPanel) + Scatter(ItemScatter), Beats(1)));
    }
    // The place of the button is read now, while the sequence is built, so the flight does not
    // follow a button that moves later.
    flight.Wait(Beats(HoverBeats))
        .Then(Tween::Move(item, HomeOfItem(type), Beats(1)))
        .With(Tween::Scale(item, ItemShrink * scale, Beats(1)))
        .OnComplete(item, [item] { Arrive(item); });
}
