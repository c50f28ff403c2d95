/*
 * Builds the scoreboard of a team battle and then plays the trophies into it. GameOver adds the
 * rows, scores and verdicts, and on the player's own row notes the trophies and whether they
 * deserve an animation. EndUiAnim, which must come after it, either plays the banner or removes
 * it. When the banner raises Leaving, CupBeginMove flies a cup to the trophy panel, and
 * ShowCupPanel puts the panel in its place.
 */
#include "ui/battle/results/scoreboard/GameOverPanel2.h"

#include "assets/SoundMgr.h"
#include "battle/modes/star/PVPMgrStar.h"
#include "data/GameData.h"
#include "data/account/AttributionMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/StableSort.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "ui/battle/results/Results.h"
#include "ui/battle/results/scoreboard/BattleRecordUI.h"
#include "ui/battle/results/scoreboard/CupAnimMgr.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(GameOverPanel2);

namespace {

constexpr int FullProgress = 100;

constexpr float FlightSeconds = 1.5f;
constexpr float LandedScale = 0.3f;

bool IsTraining() {
    return GameData::IsTraning || GameData::IsTraning2;
}

/// In the mode's own measure; nothing in a mode that has none.
std::optional<int> ScoreOf(int team, bool hasWon) {
    const BattleInfo& battle = *BattleInfo::Ins;
    // A team number other than 1 reads the values of team 2.
    const int progress = team == 1 ? battle.Team1Process : battle.Team2Process;
    switch (GameData::Mode) {
    case ModeNumber::Stronghold:
        // The winner shows a full 100, whatever the last progress received was; the other side
        // keeps its own.
        return hasWon ? FullProgress : progress;
    case ModeNumber::Star:
        // Without a star manager to ask, the team's progress stands in for its stars.
        return PVPMgrStar::Current() ? PVPMgrStar::Current()->GetStarNum(team) : progress;
    case ModeNumber::KillRace:
        return team == 1 ? battle.Team1KillCout : battle.Team2KillCout;
    default:
        return std::nullopt;
    }
}

} // namespace

void GameOverPanel2::GameOver(const Msg::GameOver& mgo) {
    std::vector<Entry> entries = EntriesOf(mgo);
    // Rows are added in this order, so it fixes the order within each column.
    StableSortBy(entries, [](const Entry& entry) { return entry.Player->PosIdx; });
    for (const Entry& entry : entries) {
        AddPlayer(entry, mgo);
    }
    ShowScores(Results::IsWin(mgo), Results::IsLoss(mgo));
    ShowResult(Results::IsWin(mgo), Results::IsLoss(mgo));
}

void GameOverPanel2::Share() {
    // Sharing waits until the trophy panel is visible, so the picture holds the finished
    // scoreboard.
    if (CupPanel->GetNode()->ActiveInScene()) {
        Scoreboard::Share();
    }
}

void GameOverPanel2::EndUiAnim() {
    Scoreboard::EndUiAnim();
    // The banner is removed at once when there is nothing to animate, and then Leaving is not
    // raised and no cup flies.
    if (NeedScoreAnim) {
        CAM->PlayAnim();
    } else {
        CAM->End();
    }
}

void GameOverPanel2::OnCreate() {
    Scoreboard::OnCreate();
    ProsecutionBtn->SetActive(!IsTraining());
    ShareBtn->SetActive(!IsTraining());
    // Joined at creation, well before EndUiAnim can start the banner that raises it.
    CAM->Leaving.Join(this, &GameOverPanel2::CupBeginMove);
}

void GameOverPanel2::AddPlayer(const Entry& entry, const Msg::GameOver& mgo) {
    const PVPPlayer& player = *entry.Player;
    const Column column = player.TeamID == Battle::MyTeam() ? Left : Right;
    const Ref<BattleRecordUI> row = AddRow(column, entry, mgo.roomid())->Get<BattleRecordUI>();
    if (IsTraining()) {
        row->MakeFriendBtn->SetActive(false);
    }

    // Each side has a best player, so two rows can carry the mark and its background.
    const bool isBest = player.Id == mgo.mvpid() || player.Id == mgo.mvpidoflose();
    if (isBest) {
        row->ShowMVP();
        row->BG->SetSprite(MyRecordBg);
    } else {
        row->HideMVP();
    }

    if (player.Id == Battle::MyId()) {
        // Only the player's own record feeds the trophy texts and NeedScoreAnim.
        NoteTrophies(*entry.Record);
        if (isBest) {
            AttributionMgr::SendEvent(AttributionMgr::PersonalBattleMVP);
        }
    }
}

void GameOverPanel2::ShowScores(bool isWin, bool isLoss) {
    const bool isFirstTeam = Battle::MyTeam() == 1;
    // The player's side is put first. For a player of team 2, the left score is that of team 2 and
    // the right that of team 1.
    const std::optional<int> ours = ScoreOf(isFirstTeam ? 1 : 2, isWin);
    const std::optional<int> theirs = ScoreOf(isFirstTeam ? 2 : 1, isLoss);
    for (const Ref<Node>& part : std::array<Ref<Node>, 3>{Score1->GetNode(), Score2->GetNode(), Symbol}) {
        // Whether there is a score depends on the mode alone, so both sides have one or neither
        // has, and checking ours is enough.
        part->SetActive(ours.has_value());
    }
    // The 0 merely fills a text that is hidden in a mode without scores.
    Score1->SetText(std::to_string(ours.value_or(0)));
    Score2->SetText(std::to_string(theirs.value_or(0)));
}

/// A battle that nobody won, such as one that nobody attended as it ended, is a defeat on both sides.
void GameOverPanel2::ShowResult(bool isWin, bool isLoss) {
    LeftResult->SetSprite(isWin ? VictorySpr : FailureSpr);
    RightResult->SetSprite(isLoss ? VictorySpr : FailureSpr);
    LeftWord->UpdateValue(Results::Verdict(isWin));
    RightWord->UpdateValue(Results::Verdict(isLoss));
    CAM->SetResult(isWin);
    CupIcon->Get<Image>()->Grey = !isWin;
}

void GameOverPanel2::NoteTrophies(const Msg::BattleRecord& own) {
    CupPanelText->SetText(Results::Change(own.cup()));
    CAM->Num->SetText(Results::Change(own.cup()));
    // An ordinary battle plays the banner even for a change of "0". An event match plays it only
    // if trophies changed: 0 skips it, while 5 or -5 plays it. The second kind of training skips
    // it in every case.
    NeedScoreAnim = !GameData::IsTraning2 && (own.matchscore() == Results::NoEventMatch || own.cup() != 0);
}

void GameOverPanel2::CupBeginMove() {
    CupIcon->SetActive(true);
    // The panel has its place in the layout only while it is shown.
    CupPanel->GetNode()->SetActive(true);
    // Read as a world position, because the flying cup and the panel's icon need not share a
    // parent. The panel is then hidden again until the cup lands.
    const Vec3 target = CupPanelIcon->Get<Rect>()->WorldPosition();
    CupPanel->GetNode()->SetActive(false);

    // The wait equals the banner's own, so the cup sets off as the banner begins to fade. It moves
    // and shrinks to 0.3 over the same 1.5 seconds.
    Tween::Sequence(this)
        .Wait(CupAnimMgr::LingerSeconds)
        .Then(Tween::Move(CupIcon, target, FlightSeconds))
        .With(Tween::Scale(CupIcon, LandedScale, FlightSeconds))
        .OnComplete(this, &GameOverPanel2::ShowCupPanel);
}

void GameOverPanel2::ShowCupPanel() {
    // The panel has an icon of its own where the cup has landed, so the flying one is no longer
    // needed. It is gone for good, and the flight can run once.
    CupIcon->Destroy();
    const Ref<Node> panel = CupPanel->GetNode();
    panel->SetActive(true);
    Audio::Play(SoundMgr::CupChange);
    // The panel swells to 1.2 while it fades in, then settles at its normal size. The fade is
    // shorter than the swelling, so the panel is opaque before it peaks.
    Tween::Sequence(this)
        .Then(Tween::Scale(panel, 1.2f, 0.3f))
        .With(UiTween::Fade(CupPanel, 1, 0.2f))
        .Then(Tween::Scale(panel, 1, 0.4f));
}
