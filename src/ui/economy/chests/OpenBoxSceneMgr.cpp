/*
 * Stages the opening of a chest from what CardResourceMgr holds, which must be loaded before the
 * view is shown. OnEnable sets up the chest and the first card, and from then on taps drive
 * everything: OnPress compares Num with CardNum to bring the next card, the summary or the end.
 * While cards come singly, holders and Cards grow together, so the same index means the same card
 * in both. End destroys the copies, releases the loaded models and returns to the menu.
 */
#include "ui/economy/chests/OpenBoxSceneMgr.h"

#include "assets/SoundMgr.h"
#include "data/Rewards.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/economy/chests/CardMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestLight.h"

REGISTER(OpenBoxSceneMgr);

namespace {

constexpr float FlipSoundDelay = 0.3F;
constexpr float StackStep = 0.2F;
constexpr float SummarySpacing = 1.5F;
constexpr int SummaryColumns = 3;
constexpr float SummaryTurnDelay = 0.03F;
constexpr int LegendaryStep = 4;

const Vec3 CaptainChestShadow{1.18F, 1, 1.18F};
const Vec3 ChestShadow{1.42F, 1, 1.45F};

// A missing card, or one without clips, counts as finished, so it cannot block the tap to the
// summary.
bool IsPlayingCard(const Ref<CardMgr>& card) {
    const Ref<ClipPlayer> clips = card ? card->Get<ClipPlayer>() : nullptr;
    return clips && clips->IsPlaying("Card");
}

void TintRay(const Ref<Node>& ray) {
    const Color light = ChestLight::ForChest(CardResourceMgr::Ins->BoxType + 1, CardResourceMgr::Ins->BoxQuality);
    for (const Ref<Renderer>& renderer : ray->GetAllBelow<Renderer>()) {
        // Each renderer keeps its own alpha, so the ray's soft parts stay soft under the new
        // colour.
        renderer->Tint = light.WithAlpha(renderer->Tint.a);
    }
}

} // namespace

void OpenBoxSceneMgr::OnCreate() {
    Ins = this;
}

Vec3 OpenBoxSceneMgr::SummaryPlace(int index, int count) {
    if (count <= SummaryColumns) {
        // Two cards lie at x -0.75 and 0.75, three at -1.5, 0 and 1.5.
        return {(static_cast<float>(index) - static_cast<float>(count) * 0.5F + 0.5F) * SummarySpacing, 0, 0};
    }
    // Five cards make (5 - 1) / 3 + 1 = 2 rows. Index 0 lies at (-1.5, 0.75) and index 4 at (0,
    // -0.75). A short last row fills from the left.
    const int rows = (count - 1) / SummaryColumns + 1;
    const float x = static_cast<float>(index % SummaryColumns - 1) * SummarySpacing;
    const float y =
        (static_cast<float>(rows) * 0.5F - static_cast<float>(index / SummaryColumns) - 0.5F) * SummarySpacing;
    return {x, y, 0};
}

void OpenBoxSceneMgr::OnEnable() {
    const CardResourceMgr& resources = *CardResourceMgr::Ins;
    Shadow->SetLocalScale(resources.BoxType == CardResourceMgr::CaptainChest ? CaptainChestShadow : ChestShadow);
    Num = 1;
    holders.clear();
    Cards.clear();
    CardNum = static_cast<int>(resources.Cards.size());
    if (!resources.BoxObj || CardNum == 0) {
        // Nothing to stage: the menu goes back at once rather than leave the player before an empty view.
        End();
        return;
    }
    Box = resources.BoxObj->Instantiate(Pos);
    Box->SetLocalPosition({0, 0, 0});
    Fx1 = Box->Find("Ray");
    if (Fx1) {
        TintRay(Fx1);
    }
    // Must come before the task below, which reads the card at index 0.
    ResetCard();
    BoxAnim = Box->Get<ClipPlayer>();
    Audio::Play(SoundMgr::OpenBox);
    Start(ICardRotationAnim(0));
}

// Gold and gems share one model per kind, while other cards are found by their Index. Null means
// that no model was loaded, which both callers allow for.
Ref<Node> OpenBoxSceneMgr::ModelOf(int cardIndex) const {
    const CardResourceMgr& resources = *CardResourceMgr::Ins;
    const MyCard& card = resources.Cards.at(cardIndex);
    if (card.Type == MyCard::Gold) {
        return resources.GoldObj;
    }
    if (card.Type == MyCard::Gem) {
        return resources.DiamondObj;
    }
    return resources.Objs.contains(card.Index) ? resources.Objs.at(card.Index) : nullptr;
}

void OpenBoxSceneMgr::ResetCard() {
    if (!Cards.empty() && Cards.back()) {
        Cards.back()->Light1->SetActive(false);
    }
    const Ref<Node> model = ModelOf(Num - 1);
    const Ref<Node> holder = CardP->Instantiate(CardP->Parent());
    holder->SetActive(true);
    // The third card finds two holders already placed, so it stands at (-0.4, 0, 0.4).
    const auto placed = static_cast<float>(holders.size());
    holder->SetLocalPosition({-StackStep * placed, 0, StackStep * placed});
    holders.push_back(holder);
    if (!model) {
        // An empty entry keeps later cards at their own index.
        Cards.emplace_back();
        return;
    }
    const Ref<CardMgr> card = model->Instantiate<CardMgr>(holder);
    card->GetNode()->SetLocalPosition({0, 0, 0});
    card->GetNode()->SetActive(true);
    card->Init(CardResourceMgr::Ins->Cards.at(Num - 1));
    card->IsBig = true;
    Cards.push_back(card);
}

Task<> OpenBoxSceneMgr::ICardRotationAnim(int num) {
    co_await NextFrame();
    const Ref<CardMgr> card = Cards.at(num);
    const Ref<ClipPlayer> clips = card ? card->Get<ClipPlayer>() : nullptr;
    if (clips) {
        clips->Play("Card");
    }
    co_await Seconds(FlipSoundDelay);
    const int index = CardResourceMgr::Ins->Cards.at(num).Index;
    // Indexes 4, 8, 12 and so on get the special sound. Zero also divides evenly, so it is ruled
    // out first.
    Audio::Play(index > 0 && index % LegendaryStep == 0 ? SoundMgr::GoodCard : SoundMgr::NormalCard);
    // The card before stays visible until this one has finished coming in. Quick taps can leave
    // several of these tasks running, each with its own number.
    co_await Until([card] { return !IsPlayingCard(card); });
    // The first card stays at the bottom of the stack; each later one hides the one before it.
    if (num >= 2 && Cards.at(num - 1)) {
        Cards.at(num - 1)->GetNode()->SetActive(false);
    }
}

// Earlier cards may be tapped past while they still move, but the last must finish before the
// summary, and all the summary's turns must end before the view closes.
void OpenBoxSceneMgr::OnPress(const Pointer&) {
    if (Num < CardNum) {
        NextCard();
    } else if (Num == CardNum) {
        if (!IsPlayingCard(Cards.back())) {
            ShowSummary();
        }
    } else if (std::ranges::none_of(Cards, [](const Ref<CardMgr>& card) { return card && card->IsAnimationing; })) {
        Audio::Play(SoundMgr::ButtonOff);
        End();
    }
}

void OpenBoxSceneMgr::NextCard() {
    // Raised first, because ResetCard builds the card at Num - 1.
    ++Num;
    Audio::Play(SoundMgr::OpenBox);
    if (BoxAnim) {
        BoxAnim->Play("card");
    }
    ResetCard();
    if (Fx1) {
        // Switching the ray off and on starts it afresh for the new card.
        Fx1->SetActive(false);
        Fx1->SetActive(true);
    }
    Start(ICardRotationAnim(Num - 1));
}

void OpenBoxSceneMgr::ShowSummary() {
    // Tasks still waiting would index into Cards, so they are stopped before it is cleared.
    StopAllTasks();
    for (const Ref<Node>& holder : holders) {
        holder->Destroy();
    }
    holders.clear();
    Cards.clear();
    Audio::Play(SoundMgr::ButtonOn);
    for (int i = 0; i < CardNum; ++i) {
        const Ref<Node> model = ModelOf(i);
        if (!model) {
            // The missing card's place stays empty, as places follow i and not the number of cards
            // made.
            continue;
        }
        const Ref<CardMgr> card = model->Instantiate<CardMgr>(AllCardPanel);
        card->GetNode()->SetLocalPosition(SummaryPlace(i, CardNum));
        // IsBig is left false here, so OnEnable gives the card its turned-away pose for
        // StartRotation.
        card->GetNode()->SetActive(true);
        card->Init(CardResourceMgr::Ins->Cards.at(i));
        // The cards turn one after another: the fifth starts after 0.12 seconds.
        card->StartRotation(static_cast<float>(i) * SummaryTurnDelay);
        Cards.push_back(card);
    }
    Num = CardNum + 1;
}

// Also reached from OnEnable with nothing staged, so an absent chest and empty lists are fine. The
// copies are destroyed before the models they were made from are released.
void OpenBoxSceneMgr::End() {
    if (Box) {
        Box->Destroy();
    }
    for (const Ref<CardMgr>& card : Cards) {
        if (card) {
            card->GetNode()->Destroy();
        }
    }
    for (const Ref<Node>& holder : holders) {
        holder->Destroy();
    }
    holders.clear();
    Cards.clear();
    CardResourceMgr::Ins->ReleaseObjs();
    MenuMgr::Ins->HideOpenBoxPanel();
}
