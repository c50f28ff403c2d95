/*
 * Runs the quest panel beside the adventure map: it lists an island's quests as blocks, shows the
 * selected one and claims its reward. The map calls Show, which fills the panel through Init while
 * it slides in; ChangeSelected then redraws text, progress and rewards from CurSelectedIndex. A
 * claim advances GameData::CurAdventure on the server's success, and FollowUp either rebuilds the
 * same island or hides the panel so that the map goes on to the next. Blocks and Rds run in
 * parallel, so an index into one fits the other.
 */
#include "ui/activities/adventure/AdventureUIMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "data/Rewards.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Random.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "platform/device/ShareMediator.h"
#include "rules/Chests.h"
#include "rules/Quests.h"
#include "rules/RewardNumberings.h"
#include "ui/activities/adventure/AdventureMapMgr.h"
#include "ui/activities/adventure/QuestHoldings.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/DialogDrop.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestReveal.h"
#include "ui/widgets/MenuGuide.h"
#include "ui/widgets/PaidAction.h"
#include "ui/widgets/RewardView.h"

REGISTER(AdventureUIMgr);

namespace {

using Rules::Quests::Kind;

constexpr float SlideSeconds = 0.3f;
constexpr float NotchInset = 80;
constexpr float TipsShownX = 197.5f;
constexpr float TipsOutSeconds = 0.15f;
constexpr int GeneralTips = 18;
constexpr int IslandTips = 3;
constexpr float IslandTipDelay = 8;
constexpr int FlyWaits = 4;
constexpr float FlyWaitSeconds = 0.65f;

// The values index BlockSprs, so their order must match that of the sprites in the template.
enum Face { Ahead, Current, Done };

/// The screen where a quest of each kind is done, for the go button.
void OpenScreenOf(Kind kind) {
    MenuMgr& menu = *MenuMgr::Ins;
    switch (kind) {
    case Kind::ShipLevel:
        menu.ChangeToShips();
        return;
    case Kind::CaptainLevel:
        menu.ChangeToCaptains();
        return;
    case Kind::ClanBattleWin:
    case Kind::PartsReceived:
    case Kind::PartsDonated:
        menu.ChangeToGuild();
        return;
    case Kind::CrewOfLevel:
        menu.ChangeToCrew();
        return;
    // The remaining kinds are done in battle.
    default:
        MainClient::Ins->PlayerActionToS(GameConfig::PAT_FromWorldToBattle);
        menu.ChangeToBattleReady(false, true, false);
    }
}

/// The text of the key that a ship's name holds between its brackets.
std::string ShipName(int shipId) {
    const auto ship = CfgMgr::GetRecordById<Config::ships>(shipId);
    return ship ? LanguagesTool::Compose(ship->name()) : "";
}

} // namespace

// The tips lie beside the panel under the same parent, not inside it, and are looked up by name;
// Show and Hide rely on both being found.
void AdventureUIMgr::OnCreate() {
    TipsT = GetNode()->Parent()->Find("TipsT");
    TipsText = TipsT->Find<LanguageLabel>("Bubble/TipsText");
}

// Shown, it keeps the dialogs' margin from the screen's right edge, and a notch's inset where that is wider; hidden, it
// lies whole beyond the edge.
float AdventureUIMgr::RestX() const {
    return ShareMediator::IsNotchScreen() ? -NotchInset : -DialogDrop::Margin;
}

// Slides the panel in from beyond the right edge and the tips from their own side. The arrow does
// nothing until the panel has arrived, and only then does the guide point to the receive button,
// which would still be moving before.
void AdventureUIMgr::Show(int id) {
    isAnimationing = true;
    const Ref<Rect> panel = Get<Rect>();
    Tween::KillId("AdventrueShow1");
    panel->SetAnchoredX(panel->Width());
    UiTween::SlideX(panel, RestX(), SlideSeconds).SetId("AdventrueShow1").OnComplete(this, [this] {
        mIsShow = true;
        Arrow->SetLocalScale({1, 1, 1});
        TagBg->SetActive(true);
        isAnimationing = false;
        if (MenuGuide::IsAt(MenuGuide::TouchAdventureBtn)) {
            MenuGuide::NextStep(ReceiveBtn->GetNode(), 1);
        }
    });
    // A timer left from the last showing would replace the new tip with one for the other island.
    TipsTextSep.Kill();
    // The upper bound is excluded, hence the + 1: the tips run from 1 to 18.
    TipsText->UpdateValue(fmt::format("[[adventure_tips{}]]", Random::Range(1, GeneralTips + 1)));
    const Ref<Rect> tips = TipsT->Get<Rect>();
    UiTween::SlideX(tips, TipsShownX, SlideSeconds).SetId("AdventrueShow2").OnComplete(this, [this, id] {
        PopTips();
        // The general tip gives way after eight seconds to one of the island's three; for island 4
        // the key is adventure_tips4_1, _2 or _3.
        TipsTextSep = Tween::Sequence(this).Wait(IslandTipDelay).Call(this, [this, id] {
            TipsText->UpdateValue(fmt::format("[[adventure_tips{}_{}]]", id, Random::Range(1, IslandTips + 1)));
        });
    });
    Init(id);
}

// Ends at full scale, which also brings back the bubble that Hide has shrunk to nothing.
void AdventureUIMgr::PopTips() {
    const Ref<Node> bubble = TipsT->Find("Bubble");
    Tween::Sequence(bubble)
        .Then(Tween::Scale(bubble, 1.05f, 0.15f))
        .Then(Tween::Scale(bubble, 0.95f, 0.1f))
        .Then(Tween::Scale(bubble, 1.0f, 0.08f));
}

// Rebuilds the blocks by following the quest chain: it starts at the island's row without a
// predecessor and goes on through next_id until that is 0. Rds must be empty at the start, as
// FaceOf judges a quest by the rows already added.
void AdventureUIMgr::Init(int id) {
    NameText->UpdateValue(fmt::format("[[island_name{}]]", id));
    for (const Ref<Node>& block : Blocks) {
        block->Destroy();
    }
    Blocks.clear();
    Rds.clear();
    const int current = GameData::CurAdventure->id();
    const auto& rows = CfgMgr::GetTable<Config::adventure>()->records();
    const auto first =
        std::ranges::find_if(rows, [id](const auto& row) { return row.island_id() == id && row.last_id() == 0; });
    int selected = -1;
    for (Quest row = first != rows.end() ? CfgMgr::GetRecordById<Config::adventure>(first->id()) : nullptr; row;
         row = row->next_id() > 0 ? CfgMgr::GetRecordById<Config::adventure>(row->next_id()) : nullptr) {
        selected = row->id() == current ? static_cast<int>(Blocks.size()) : selected;
        AddOneBlock(row, static_cast<int>(Blocks.size()));
    }
    if (Blocks.empty()) {
        return;
    }
    // The current quest is not on this island. If it lies on island 4, island 3 opens at its last
    // quest and island 5 at its first; with no current row left, the last quest is taken as well.
    if (selected < 0) {
        const auto currentRow = CfgMgr::GetRecordById<Config::adventure>(current);
        const bool passed = !currentRow || currentRow->island_id() > id;
        selected = passed ? static_cast<int>(Blocks.size()) - 1 : 0;
    }
    ChangeSelected(selected);
}

// Islands beyond or behind the task island get one face throughout. On the task island the chain's
// order decides: with quests 11, 12, 13 and 12 current, 11 finds no 12 in Rds and is Done, while
// 13 finds it and is Ahead. Once the island is finished but the next is not yet open, the current
// quest is never found, so all are Done.
int AdventureUIMgr::FaceOf(const Quest& row) const {
    const int shown = AdventureMapMgr::Ins->CurSelectedId;
    if (shown > AdventureMapMgr::Ins->CurTaskIslandId) {
        return Ahead;
    }
    if (shown < AdventureMapMgr::Ins->CurTaskIslandId) {
        return Done;
    }
    const int current = GameData::CurAdventure->id();
    if (row->id() == current) {
        return Current;
    }
    const bool currentIsBefore =
        std::ranges::any_of(Rds, [current](const Quest& added) { return added->id() == current; });
    return currentIsBefore ? Ahead : Done;
}

void AdventureUIMgr::AddOneBlock(const Quest& row, int index) {
    const int face = FaceOf(row);
    const Ref<Node> block = BlockItem->Instantiate(BlockItem->Parent());
    block->SetActive(true);
    block->Find<Text>("Number")->SetText(std::to_string(index + 1));
    const Ref<Image> corner = block->Find<Image>("Corner");
    // Colours count from 2, so 2 takes the first corner sprite, while 0 and 1 give no mark. Only
    // quests still ahead carry one.
    const int mark = row->icon_color() - 2;
    const bool marked = face == Ahead && mark >= 0 && mark < static_cast<int>(CornerSprs.size());
    corner->GetNode()->SetActive(marked);
    if (marked) {
        corner->SetSprite(CornerSprs[mark]);
    }
    block->Get<Image>()->SetSprite(BlockSprs.at(face));
    block->Get<Button>()->Clicked.Join(this, [this, index] {
        Audio::Play(SoundMgr::ButtonOn);
        ChangeSelected(index);
    });
    // Added only after FaceOf has run, so that Rds then held just the quests before this one.
    Blocks.push_back(block);
    Rds.push_back(row);
}

// The index is stored first because the text, the progress and the rewards all read it. The block
// must exist: callers pass a clamped index or a block's own.
void AdventureUIMgr::ChangeSelected(int index) {
    CurSelectedIndex = index;
    for (int block = 0; block < static_cast<int>(Blocks.size()); ++block) {
        Blocks[block]->Find("Light")->SetActive(block == index);
    }
    TaskName->UpdateValue(fmt::format("[[quest]]-{}", index + 1));
    SetTaskContent();
    InitReward();
}

void AdventureUIMgr::ChangTo(bool ToNext) {
    Audio::Play(SoundMgr::ButtonOn);
    // Without blocks the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. At either end the selection stays where it is.
    if (!Blocks.empty()) {
        ChangeSelected(std::clamp(CurSelectedIndex + (ToNext ? 1 : -1), 0, static_cast<int>(Blocks.size()) - 1));
    }
}

// Progress is refreshed before the text is set. A quest with one parameter needs just its
// condition; the others add a ship's name, a captain's name and two numbers. The condition keeps
// the same position in both lists.
void AdventureUIMgr::SetTaskContent() {
    ChangeProgress();
    const Quest& row = Rds.at(CurSelectedIndex);
    TaskContent->UpdateValue(fmt::format("[[adventure_content{}]]", row->quest_type()));
    const std::string condition = std::to_string(row->condition());
    if (row->param_size() == 1) {
        TaskContent->UpdateParams({"", condition});
        return;
    }
    const auto param = [&row](int index) { return Rules::Quests::Param(*row, index); };
    TaskContent->UpdateParams({"", condition, ShipName(param(0)),
                               LanguagesTool::ConvertKey(fmt::format("captain{}", param(1))), std::to_string(param(2)),
                               std::to_string(param(3))});
}

// Quest ids rise along the adventure, so comparing them tells past from future. With quest 12
// current, 11 shows a full bar and the completed text, 13 shows the lock and a button that cannot
// be pressed, and 12 shows its own progress.
void AdventureUIMgr::ChangeProgress() {
    const Quest& row = Rds.at(CurSelectedIndex);
    Msg::Adventure& current = *GameData::CurAdventure;
    const bool isCurrent = row->id() == current.id();
    // This kind counts the crew the player holds, which may have changed elsewhere, so it is
    // counted again. The result goes into the game data because ReceiveReward compares that value.
    if (isCurrent && row->quest_type() == static_cast<int>(Kind::CrewOfLevel)) {
        current.set_progress(*Rules::Quests::HoldingProgress(*row, QuestHoldings::Own()));
    }
    const int shown = isCurrent ? std::clamp(current.progress(), 0, row->condition()) : row->condition();
    UnlockIcon->SetActive(current.id() < row->id());
    Progressbar->GetNode()->Parent()->SetActive(current.id() >= row->id());
    ProgressText->SetText(fmt::format("<color=#7FFEA8FF>{}</color>/{}", shown, row->condition()));
    Progressbar->SetFill(SafeDivide(static_cast<float>(shown), static_cast<float>(row->condition())));

    const bool done = row->id() < current.id();
    ReceiveBtn->GetNode()->SetActive(!done);
    CompletedText->SetActive(done);
    if (done) {
        return;
    }
    ReceiveBtn->SetInteractable(isCurrent);
    // The same test as in ReceiveReward: while the label says to do the quest, a press opens its
    // screen instead of claiming.
    ReceiveText->UpdateValue(isCurrent && shown < row->condition() ? "[[todo]]" : "[[receive]]");
}

// Rebuilds the reward items and remembers in RewardItemD where gold (1) and gems (2) are shown,
// for IFlyRewards to start from. Both containers are cleared together, since the map points at the
// same nodes.
void AdventureUIMgr::InitReward() {
    for (const Ref<Node>& item : RewardItems) {
        item->Destroy();
    }
    RewardItems.clear();
    RewardItemD.clear();
    const Quest& row = Rds.at(CurSelectedIndex);
    for (const Reward& reward : RewardNumberings::Quest(*row)) {
        const Ref<Node> item = RewardItem->Instantiate(RewardBg);
        item->SetActive(true);
        // A module part without a module stands for a random one, and is drawn as ship parts with
        // the random icon on top.
        const bool randomModule = reward.Kind == RewardKind::ShipModulePart && reward.Module == 0;
        Reward shown = reward;
        if (reward.Kind == RewardKind::Chest) {
            // A chest is shown by the pieces that it holds at the player's arena.
            const auto chest = CfgMgr::GetRecordById<Config::chest>(reward.Id);
            shown.Count = chest ? Rules::AtArena(chest->pices_count(), GameData::MyArenaLv()) : 1;
        }
        item->GetBelow<RewardView>()->Show(
            randomModule ? Reward{.Kind = RewardKind::ShipParts, .Id = reward.Id, .Count = reward.Count} : shown);
        item->Find("RandomIcon")->SetActive(randomModule);
        if (reward.Kind == RewardKind::Currency && reward.Currency == Currency::Gold) {
            RewardItemD[1] = item;
        } else if (reward.Kind == RewardKind::Currency && reward.Currency == Currency::Gems) {
            RewardItemD[2] = item;
        }
        RewardItems.push_back(item);
    }
}

void AdventureUIMgr::ReceiveReward() {
    // Until a claim has run to its end, the chest that it loads still needs its cards.
    if (claiming || Rds.empty()) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    const Quest& row = Rds.at(CurSelectedIndex);
    const Msg::Adventure& current = *GameData::CurAdventure;
    // The current quest is not yet fulfilled, so the button leads to where it can be done.
    if (row->id() == current.id() && current.progress() < row->condition()) {
        OpenScreenOf(static_cast<Kind>(row->quest_type()));
        return;
    }
    if (MenuGuide::IsAt(MenuGuide::ReceiveAdventure)) {
        MenuGuide::NextStep(nullptr, 1);
    }
    claiming = Start(IReceiveReward());
}

// Claims the selected quest in one of two ways. Plain rewards are claimed first and then fly to
// the top bar; chests hand the claim to ChestReveal, which runs it as its request. In both,
// FollowUp runs only after a successful claim.
Task<> AdventureUIMgr::IReceiveReward() {
    // A copy, as the selection may change and Init clears Rds while the coroutine waits.
    const Quest quest = Rds.at(CurSelectedIndex);
    const bool isChest = quest->chest_id() >= 1 || quest->ships_random_size() >= 2;
    if (!isChest) {
        if (co_await IClaim(quest, false)) {
            co_await IFlyRewards();
            FollowUp(quest, false);
        }
        co_return;
    }
    const auto chest = CfgMgr::GetRecordById<Config::chest>(quest->chest_id());
    const int arena = GameData::MyArenaLv();
    int quality = 3;
    if (chest && chest->quality_size() > 0) {
        // The quality list goes by arena, and arenas past its end take the last entry: with ten
        // entries, arena 12 reads entry 9. A chest of type 2 counts one lower, so 4 becomes 3.
        // Without a list the quality stays 3.
        quality = chest->quality(std::clamp(arena, 0, chest->quality_size() - 1)) - (chest->type() == 2 ? 1 : 0);
    }
    // Box kinds count from 0 and chest types from 1; random ships, or a missing chest row, use box
    // 0.
    const int boxKind = quest->ships_random_size() >= 2 || !chest ? 0 : chest->type() - 1;
    const bool viewWaits = static_cast<bool>(ChestReveal::EnterView);
    const bool claimed = co_await ChestReveal::OpenChest(
        {.Origin = GameData::TOpenBoxType_Adventure, .BoxKind = boxKind, .Quality = quality, .Request = [this, quest] {
             return IClaim(quest, true);
         }});
    if (claimed) {
        // Where no chest view waits for its closing, the map goes on no sooner than the next frame.
        const bool wait = viewWaits && !Rewards::Cards.empty();
        co_await NextFrame();
        FollowUp(quest, wait);
    }
}

// Sends the claim and, on success, makes the following quest the current one. On refusal it
// returns false and leaves the current quest alone, so the callers neither show rewards nor move
// on.
Task<bool> AdventureUIMgr::IClaim(Quest quest, bool isChest) {
    // Optional so that the guard is held for the whole call on plain claims and not raised at all
    // for chests.
    std::optional<LoadingGuard> loading;
    if (!isChest) {
        loading.emplace();
    }
    const auto result = co_await MainClient::Ins->ReceiveAdventureReward(quest->id(), isChest);
    if (result != Msg::ReceiveAdventureRewardA::Success) {
        co_return false;
    }
    Msg::Adventure& current = *GameData::CurAdventure;
    current.set_id(Rules::Quests::Next(CfgMgr::All(), *quest));
    const auto next = CfgMgr::GetRecordById<Config::adventure>(current.id());
    // A quest measured by what the player holds starts at that amount, others at 0. The id is set
    // first, because the progress belongs to the new quest.
    current.set_progress(next ? Rules::Quests::HoldingProgress(*next, QuestHoldings::Own()).value_or(0) : 0);
    co_return true;
}

// Gold and gems fly from their reward items, so this waits four times 0.65 seconds, 2.6 in all,
// before returning: FollowUp may rebuild the panel and destroy those items. With neither on show,
// it refreshes the top bar and returns at once.
Task<> AdventureUIMgr::IFlyRewards() {
    if (RewardItemD.empty() || !MenuMgr::Ins) {
        PaidAction::RefreshTopBar();
        co_return;
    }
    const LoadingGuard loading;
    if (RewardItemD.contains(1)) {
        MenuMgr::Ins->AnimationGetGold(RewardItemD[1], false);
    }
    if (RewardItemD.contains(2)) {
        MenuMgr::Ins->AnimationGetDiamond(RewardItemD[2], 0, false);
    }
    for (int wait = 0; wait < FlyWaits; ++wait) {
        co_await Seconds(FlyWaitSeconds);
    }
}

// Goes on after a claim. Within an island the panel is rebuilt at the new quest. After its last
// quest the map moves on if quests remain, the next island exists, and the player's best arena and
// level reach its limits; otherwise the finished island stays on show. The quest must be the
// caller's copy, not an element of Rds, which Init clears.
void AdventureUIMgr::FollowUp(const Quest& quest, bool wait) {
    if (quest->next_id() != 0) {
        Init(quest->island_id());
        return;
    }
    const int rows = CfgMgr::GetTable<Config::adventure>()->records_size();
    const auto next = CfgMgr::GetRecordById<Config::island>(quest->island_id() + 1);
    const auto& player = *GameData::MyPlayerInfo;
    if (GameData::CurAdventure->id() < rows && next &&
        GameData::GetArenaLvByScore(player.bestScore) >= next->unlock_arena_lv() &&
        player.lv >= next->unlock_player_lv()) {
        // With wait set, the panel hides now, but the map opens the new island only when it is
        // next enabled.
        Hide(true, wait);
        return;
    }
    Init(quest->island_id());
}

// Slides the panel and the tips out while the map zooms back. The arrow stays blocked until the
// panel is gone, then points the other way and opens it again.
void AdventureUIMgr::Hide(bool newIsland, bool newWait) {
    isAnimationing = true;
    TipsTextSep.Kill();
    const Ref<Rect> panel = Get<Rect>();
    Tween::KillId("AdventrueShow1");
    // Starts from the resting place even where Show's slide was stopped short.
    panel->SetAnchoredX(RestX());
    UiTween::SlideX(panel, panel->Width(), SlideSeconds).SetId("AdventrueShow3").OnComplete(this, [this] {
        mIsShow = false;
        Arrow->SetLocalScale({-1, 1, 1});
        isAnimationing = false;
        TagBg->SetActive(false);
    });
    const Ref<Node> bubble = TipsT->Find("Bubble");
    const Ref<Rect> tips = TipsT->Get<Rect>();
    Tween::Sequence(bubble)
        .Then(Tween::Scale(bubble, 0.0f, TipsOutSeconds))
        .Then(UiTween::SlideX(tips, -TipsShownX, TipsOutSeconds).SetId("AdventrueShow4"));
    AdventureMapMgr::Ins->BackSmall(newIsland, newWait);
}

void AdventureUIMgr::ArrowBtnOnclick() {
    if (isAnimationing) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    if (mIsShow) {
        Hide(false, false);
    } else {
        // Opens the island of the current quest, not the one last looked at; once all are
        // finished, ShowUIById brings the id back to the last island.
        AdventureMapMgr::Ins->ShowUIById(AdventureMapMgr::Ins->CurTaskIslandId);
    }
}

// Ends the slides by their ids and the tip timer by its handle, as their callbacks work on this
// panel's members.
void AdventureUIMgr::OnDestroy() {
    for (const char* id : {"AdventrueShow1", "AdventrueShow2", "AdventrueShow3", "AdventrueShow4"}) {
        Tween::KillId(id);
    }
    // The tips belong to the parent, so they are checked before their bubble is looked up.
    if (TipsT) {
        Tween::KillOf(TipsT->Find("Bubble"));
    }
    TipsTextSep.Kill();
}
