/*
 * Takes a recruit from the button to the reveal. GetCrewByType settles on a free or a paid kind; a
 * free one starts the request at once, while a paid one passes the balance check and a prompt
 * whose first button calls Sure. IGetCrew awaits the answer and hands a success to Reveal, which
 * builds the cards that OkBtnOnclick later clears. ChooseType carries the kind across the prompt,
 * and Anim and recruiting hold off further presses meanwhile.
 */
#include "ui/fleet/crew/CrewGetPanelUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Rewards.h"
#include "data/records/MyPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/FleetGuide.h"
#include "ui/fleet/crew/CrewDropMgr.h"
#include "ui/fleet/crew/CrewGetCardPosUI.h"
#include "ui/fleet/crew/CrewSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/Countdown.h"
#include "ui/widgets/PaidAction.h"

REGISTER(CrewGetPanelUI);

namespace {

// These values go out as the request's type, so their order must hold. The first four match the
// buttons; GetCrewByType swaps in the two free ones.
enum Kind { GoldOnce = 1, GoldFive, GemOnce, GemFive, GemFree, GoldFree };

constexpr int RecruitsPerRound = 5;
constexpr int DailyTaskCrew = 8;
constexpr float FadeSeconds = 0.3f;
constexpr float StartScale = 0.8f;

/// The lowest and highest level that a list of shares by level can give.
std::pair<int, int> LevelRange(const google::protobuf::RepeatedField<float>& shares) {
    // The index is the level, and index 0 is passed over, so 0 can stand for "none found". Shares
    // of {0, 0, 0.5, 0.5, 0} give {2, 3}, and all zeros give {0, 0}.
    int first = 0;
    int last = 0;
    for (int level = 1; level < shares.size(); ++level) {
        if (shares[level] != 0) {
            first = first == 0 ? level : first;
            last = level;
        }
    }
    return {first, last};
}

/// The button of a price, which stands in its row.
Ref<Node> ButtonOf(const Ref<Text>& price) {
    return price->GetNode()->Parent()->Parent();
}

} // namespace

void CrewGetPanelUI::OnCreate() {
    Rd = CfgMgr::Settings<Config::sailor_config>();
    OneTimesGold->SetText(std::to_string(Rd->gold_once()));
    FiveTimesGold->SetText(std::to_string(Rd->gold_quintic()));
    OneTimesDiamond->SetText(std::to_string(Rd->gem_once()));
    FiveTimesDiamond->SetText(std::to_string(Rd->gem_quintic()));
    const auto [goldFirst, goldLast] = LevelRange(Rd->gold_quintic_probability());
    GoldDesLabel2->UpdateParams({std::to_string(goldFirst), std::to_string(goldLast)});
    const auto [gemFirst, gemLast] = LevelRange(Rd->gem_quintic_probability());
    DiamondDesLabel2->UpdateParams({std::to_string(gemFirst), std::to_string(gemLast)});
    CheckRemainingTimes(true);
    CheckRemainingTimes(false);
}

void CrewGetPanelUI::OnEnable() {
    CheckFree();
    // A reveal that was still up when the panel was hidden is dropped here, so the panel comes
    // back with its buttons showing.
    ClearGetCards();
    if (!GameData::IsGuide || !CrewSceneMgr::Ins) {
        return;
    }
    // At step 0 the player has no low card yet and is led to the gold recruit; any later step
    // leads to the gem one.
    if (CrewSceneMgr::Ins->Step == 0) {
        FleetGuide::NextStep(ButtonOf(OneTimesGold), 1);
    } else {
        FleetGuide::NextStep(ButtonOf(OneTimesDiamond), 3);
    }
}

void CrewGetPanelUI::CheckRemainingTimes(bool gold) {
    const int times = gold ? GameData::MyPlayerInfo->crewGoldRecruitTimes : GameData::MyPlayerInfo->crewGemRecruitTimes;
    // Counts down to the end of a round of five: 0 times gives 5, 3 gives 2, 4 gives 1, and 5
    // starts again at 5.
    const int left = RecruitsPerRound - times % RecruitsPerRound;
    const Ref<LanguageLabel>& label = gold ? GoldDesLabel1 : DiamondDesLabel1;
    label->GetNode()->SetActive(left > 0);
    label->UpdateParams({std::to_string(left)});
}

// With no seconds left the free text and its dot are up; otherwise the price and the countdown
// take their place. The parents are switched rather than the texts, so that whatever stands around
// them goes too.
void CrewGetPanelUI::ShowFree(bool gold, int seconds) {
    const bool due = seconds == 0;
    (gold ? GoldFreeText : DiamondFreeText)->SetActive(due);
    (gold ? FreeDot2 : FreeDot)->SetActive(due);
    const Ref<Countdown>& countdown = gold ? GoldFreeTimeLabel : DiamondFreeTimeLabel;
    countdown->GetNode()->Parent()->SetActive(!due);
    (gold ? OneTimesGold : OneTimesDiamond)->GetNode()->Parent()->SetActive(!due);
    if (!due) {
        countdown->CountFrom(seconds);
    }
}

void CrewGetPanelUI::CheckFree() {
    ShowFree(false, GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->crewFreeTime4Gem));
    ShowFree(true, GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->crewFreeTime4Gold));
}

void CrewGetPanelUI::ClearGetCards() {
    GetPanel->SetActive(false);
    BtnPanel->SetActive(true);
    // The nodes go before the list is cleared, because the list is what leads to them.
    for (const auto& card : CardPosItems) {
        card->GetNode()->Destroy();
    }
    CardPosItems.clear();
}

bool CrewGetPanelUI::IsFree(int kind) const {
    const auto& me = *GameData::MyPlayerInfo;
    // Any kind but GoldOnce reads the gem timer, so callers pass only the two single kinds.
    return GameData::GetNowTimeSpanSec(kind == GoldOnce ? me.crewFreeTime4Gold : me.crewFreeTime4Gem) == 0;
}

void CrewGetPanelUI::GetCrewByType(int type) {
    // A press is ignored both while a request is running and while the reveal still plays.
    if (Anim || recruiting) {
        return;
    }
    int kind = type;
    if (type == GoldOnce && IsFree(GoldOnce)) {
        kind = GoldFree;
    } else if (type == GemOnce && IsFree(GemOnce)) {
        kind = GemFree;
    }
    // Sure takes no argument, so the kind is kept here for it to read after the prompt.
    ChooseType = kind;
    const bool once = kind == GoldOnce || kind == GemOnce;
    // A free recruit needs neither balance check nor prompt. In the guide a single one skips them
    // as well, but is still sent as its paid kind.
    if (kind == GoldFree || kind == GemFree || (once && GameData::IsGuide)) {
        Audio::Play("ButtonOn");
        recruiting = Start(IGetCrew(kind));
        return;
    }
    const bool gold = kind == GoldOnce || kind == GoldFive;
    // The free kinds have returned by now, so of the button types only GemFive is left for the
    // last branch.
    const int price = kind == GoldOnce   ? Rd->gold_once()
                      : kind == GoldFive ? Rd->gold_quintic()
                      : kind == GemOnce  ? Rd->gem_once()
                                         : Rd->gem_quintic();
    if (!GetNode()->GetAbove<PaidAction>()->CheckBalance({gold ? Currency::Gold : Currency::Gems, price})) {
        Audio::Play("ErrorSound");
        return;
    }
    Confirm(gold ? "[[get_crew_by_gold_tips]]" : "[[get_crew_by_diamond_tips]]", price, once ? 1 : RecruitsPerRound);
}

void CrewGetPanelUI::Confirm(std::string_view content, int price, int count) {
    const Ref<PromptDialogMgr> prompt = MenuMgr::Ins->ShowPromptDialog(content, 2);
    prompt->SetParams({std::to_string(price), std::to_string(count)});
    prompt->SetBtn1ClickedEvent({this, &CrewGetPanelUI::Sure});
}

void CrewGetPanelUI::Sure() {
    Audio::Play("ButtonOn");
    // The prompt is answered some time after the check in GetCrewByType, so a second press on its
    // button must be stopped here.
    if (!recruiting) {
        recruiting = Start(IGetCrew(ChooseType));
    }
}

Task<> CrewGetPanelUI::IGetCrew(int type) {
    // The guard lives in the coroutine's frame, so it holds across the wait and goes when the task
    // ends.
    const LoadingGuard loading;
    const Msg::RecruitCrewA answer = co_await MainClient::Ins->RecruitCrew(type);
    if (answer.rlt() == Msg::RecruitCrewA::Success) {
        Reveal(answer);
    }
    // Balances and timers are refreshed after a refusal too, so the screen follows the player's
    // data whatever the answer was.
    MenuMgr::Ins->SetGem(GameData::MyPlayerInfo->gem, true);
    MenuMgr::Ins->SetGold(GameData::MyPlayerInfo->gold, true);
    CheckFree();
}

void CrewGetPanelUI::Reveal(const Msg::RecruitCrewA& answer) {
    CheckRemainingTimes(true);
    CheckRemainingTimes(false);
    if (CrewSceneMgr::Ins) {
        CrewSceneMgr::Ins->CheckGetFree();
        CrewSceneMgr::Ins->CheckForm();
    }
    GetPanel->SetActive(true);
    BtnPanel->SetActive(false);
    GetTitle->SetLocalScale(Vec3(StartScale));
    Light->SetLocalScale(Vec3(StartScale));
    // Only the old cards go here; ClearGetCards would also close the reveal and bring the buttons
    // back.
    for (const auto& card : CardPosItems) {
        card->GetNode()->Destroy();
    }
    CardPosItems.clear();
    for (const Msg::Crew& crew : answer.crews()) {
        const Ref<CrewGetCardPosUI> card = GetCardPosItem->Instantiate<CrewGetCardPosUI>(Cards);
        card->GetNode()->SetActive(true);
        // The size is read before the card is added, so the names start at Card1.
        card->GetNode()->SetName(fmt::format("Card{}", CardPosItems.size() + 1));
        card->Init(crew.id());
        CardPosItems.push_back(card);
        // An id without a row still keeps its place in the list, and with it a delay, but is not
        // counted for the adventure.
        if (const auto row = CfgMgr::GetRecordById<Config::sailor>(crew.id())) {
            Rewards::CountCrewForAdventure(row->level());
        }
    }
    const Ref<Text> title = GetTitle->Get<Text>();
    // The group starts from zero before the tween's first step, so the title and panel do not
    // flash at full alpha.
    SetRevealAlpha(*GetPanelCG, *title, 0);
    auto sequence = Tween::Sequence(this)
                        .Then(Tween::Number(this, 0, 1, FadeSeconds,
                                            [this, title](float alpha) { SetRevealAlpha(*GetPanelCG, *title, alpha); }))
                        .With(Tween::Scale(GetTitle, 1, FadeSeconds))
                        .With(Tween::Scale(Light, 1, FadeSeconds));
    for (int index = 0; index < std::ssize(CardPosItems); ++index) {
        // The cards come in one after another: five of them start at 0, 0.1, 0.2, 0.3 and 0.4
        // seconds.
        CardPosItems[index]->Show(static_cast<float>(index) * 0.1f);
    }
    // With five cards Anim is held for 0.3 + 0.75 = 1.05 seconds, while the last card settles at
    // 0.4 + 0.5 = 0.9. Clearing it on completion is what lets GetCrewByType take presses again.
    Anim = sequence.Wait(static_cast<float>(CardPosItems.size()) * 0.15f).OnComplete(this, [this] { Anim = nullptr; });
    if (GameData::IsGuide) {
        FleetGuide::NextStep(GetPanel->Find("Button"), 1);
    }
    // Progress goes by the crew received, not by the request, so a recruit that brings five adds
    // five.
    GameData::UpdateTaskProgress(DailyTaskCrew, answer.crews_size());
}

void CrewGetPanelUI::OkBtnOnclick() {
    Audio::Play("ButtonOn");
    // This brings the button panel back up before the guide moves on to a button.
    ClearGetCards();
    if (FleetGuide::IsAt(FleetGuide::GetCrewGoldReturn)) {
        FleetGuide::NextStep(ButtonOf(OneTimesDiamond), 1);
    } else if (FleetGuide::IsAt(FleetGuide::GetCrewGemReturn)) {
        FleetGuide::NextStep(nullptr, 1);
    }
}

void CrewGetPanelUI::ShowHelp(int type) {
    Audio::Play("ButtonOn");
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("CrewDropPanel")) {
        dialog->Get<CrewDropMgr>()->Init(type);
    }
}
