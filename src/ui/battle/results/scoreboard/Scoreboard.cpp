/*
 * Builds two columns of player rows and plays their entrance. Rows are added first, each clear and
 * parked to the side; `Show` then scales them to fit and starts the opening clip along with the
 * camera's tilt. The clip's events fade the background in, slide the rows in and at last clear
 * `IsUIAnimationing`, which until then keeps the report and share buttons from acting.
 */
#include "ui/battle/results/scoreboard/Scoreboard.h"

#include "assets/SoundMgr.h"
#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTween.h"
#include "ui/battle/results/GameOverUI.h"
#include "ui/battle/results/Results.h"
#include "ui/battle/results/scoreboard/ScoreboardRow.h"

REGISTER(Scoreboard);

namespace {

constexpr int ScoreboardShare = 1;

/// Each row lies this much lower than the one before it, and this much nearer the middle.
constexpr float RowPitch = 165;
constexpr float RowLean = 5;

constexpr float SlideDistance = 319;
constexpr float SlideSeconds = 0.25f;
constexpr float RowInterval = 0.06f;
constexpr float BgSeconds = 0.33f;

constexpr float TiltDelay = 1;
/// The share of the remaining way that the camera tilts in a frame, and the degrees at which it has arrived.
constexpr float TiltShare = 0.05f;
constexpr float TiltTolerance = 0.01f;

/// By column, the sign of the way to the middle.
constexpr std::array<float, 2> Inward = {1, -1};

} // namespace

void Scoreboard::Show() {
    ShrinkToFit();
    Bg->Alpha = 0;
    // Set here as well as in `BeginUiAnim`, so that the buttons are already idle before the clip's
    // first event.
    IsUIAnimationing = true;
    Anim->Play(OpeningClip);
    Start(CamAnim());
}

void Scoreboard::Exit() {
    Scenes::Load("menu1");
}

void Scoreboard::Prosecution() {
    if (IsUIAnimationing) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    for (const auto& rows : rduis) {
        for (const Ref<ScoreboardRow>& row : rows) {
            row->ProsecutionIcon->SetActive(row->PlayerId != Battle::MyId());
        }
    }
    ProsecutionBtn->SetActive(false);
}

void Scoreboard::Share() {
    if (!IsUIAnimationing) {
        ShareScreenshot(ScoreboardShare);
    }
}

void Scoreboard::BeginUiAnim() {
    IsUIAnimationing = true;
}

void Scoreboard::ShowBg() {
    UiTween::Fade(Bg, 1, BgSeconds).SetEase(Ease::Linear);
}

void Scoreboard::ListFadeIn() {
    Start(ListFade(Left));
    Start(ListFade(Right));
}

void Scoreboard::EndUiAnim() {
    IsUIAnimationing = false;
}

// Each entry points into `mgo`, so the entries must not outlive the message.
std::vector<Scoreboard::Entry> Scoreboard::EntriesOf(const Msg::GameOver& mgo) {
    std::vector<Entry> entries;
    for (const Msg::BattleRecord& record : mgo.records()) {
        if (const Shared<PVPPlayer> player = BattleInfo::Ins->PlayerMap.ValueOr(record.playerid())) {
            entries.push_back({player, &record});
        }
    }
    return entries;
}

Ref<ScoreboardRow> Scoreboard::AddRow(Column column, const Entry& entry, int64_t roomId) {
    const Ref<Node> pattern = column == Left ? LeftItem : RightItem;
    const Ref<ScoreboardRow> row = pattern->Instantiate<ScoreboardRow>(Records);
    row->GetNode()->SetName("Record");
    row->GetNode()->SetActive(true);

    // For the third row on the left, `above` is 2: it starts at x = 10 - 319 = -309 and y = -330
    // from the pattern, and the slide of 319 brings it to x = 10. On the right the x values change
    // sign.
    const auto above = static_cast<float>(rduis[column].size());
    const Vec2 offset(Inward[column] * (RowLean * above - SlideDistance), -RowPitch * above);
    row->Get<Rect>()->SetAnchoredPosition(pattern->Get<Rect>()->AnchoredPosition() + offset);
    row->SetColorA(0);
    rduis[column].push_back(row);

    // Arenas count from 1 and the badges from 0. An arena past the last badge gets the last one.
    const int arena = Clamp(GameData::GetArenaLvByScore(entry.Player->Score), 1, static_cast<int>(RankSprs.size()));
    row->DanImg->SetSprite(RankSprs.at(arena - 1));
    row->RoomId = roomId;
    row->Fill(*entry.Player, *entry.Record);
    return row;
}

void Scoreboard::PoseForPicture(bool isPosing) {
    GameOverStep::PoseForPicture(isPosing);
    for (const auto& rows : rduis) {
        for (const Ref<ScoreboardRow>& row : rows) {
            // Hidden by alpha, so that which icons are switched on is not lost. The button below
            // is remembered instead, and a second posing call in a row would remember it as
            // hidden.
            row->ProsecutionIcon->Get<AlphaGroup>()->Alpha = isPosing ? 0 : 1;
        }
    }
    if (isPosing) {
        NeedShowProsecutionBtn = ProsecutionBtn->Active();
    }
    ProsecutionBtn->SetActive(!isPosing && NeedShowProsecutionBtn);
}

void Scoreboard::ShrinkToFit() {
    // Needs all the rows in place. Five rows need 825 units, so a room of 660 scales them by 0.8.
    const float needed = RowPitch * static_cast<float>(std::max(rduis[Left].size(), rduis[Right].size()));
    const float room = Records->Get<Rect>()->Height();
    if (needed > room) {
        Records->SetLocalScale(Records->LocalScale() * room / needed);
    }
}

Task<> Scoreboard::ListFade(Column column) {
    for (const Ref<ScoreboardRow>& row : rduis[column]) {
        row->ToClorA(true, Inward[column] * SlideDistance, SlideSeconds);
        // Waits for the interval and not for the slide, so the rows overlap: the third sets off
        // after 0.12 s, while the first is still moving.
        co_await Seconds(RowInterval);
    }
}

Task<> Scoreboard::CamAnim() {
    co_await Seconds(TiltDelay);
    // A step covers a twentieth of the rest, so 10 degrees become 9.5 and then 9.025, and the
    // target is never quite met. The tolerance ends the loop and the last line sets the exact
    // angle.
    while (Results::CameraPitch() > GameOverUI::ToX + TiltTolerance) {
        Results::SetCameraPitch(Lerp(Results::CameraPitch(), GameOverUI::ToX, TiltShare));
        co_await NextFrame();
    }
    Results::SetCameraPitch(GameOverUI::ToX);
}
