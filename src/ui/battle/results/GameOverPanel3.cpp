/*
 * Picks the best player, then fills the panel from two sources: name and portrait from the
 * battle's roster, the numbers from the result message. `GameOver` fills the panel before `Show`
 * plays its clip and sound.
 */
#include "ui/battle/results/GameOverPanel3.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "battle/flow/Battle.h"
#include "battle/flow/Podium.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/battle/results/Results.h"

REGISTER(GameOverPanel3);

namespace {

constexpr int BestPlayerShare = 0;

} // namespace

void GameOverPanel3::GameOver(const Msg::GameOver& mgo) {
    const bool isFreeForAll = GameData::Mode == ModeNumber::FreeForAll;
    const Msg::BattleRecord* first = isFreeForAll ? Podium::FirstPlace(mgo) : nullptr;
    // In a free-for-all the first place counts as best; in other modes, or when there is no first
    // place, the server's choice does.
    const int64_t bestId = first != nullptr ? first->playerid() : mgo.mvpid();

    // The player may be missing from the roster or the records. Each lookup is checked by itself,
    // so one part can be filled without the other.
    if (const Shared<PVPPlayer> best = BattleInfo::Ins->PlayerMap.ValueOr(bestId)) {
        Name->SetLiteral(best->Name);
        CaptainIcon->SetSprite(ShipResources::GetCaptainAvatarById(best->CaptainCfgId));
    }
    ScoreText->SetActive(!isFreeForAll);
    if (const Msg::BattleRecord* record = Results::RecordOf(mgo, bestId)) {
        kill->SetText(std::to_string(record->kills()));
        Score->SetText(FormatFixed(record->score(), 1));
        Damage->SetText(Results::Thousands(record->dps()));
    }
}

void GameOverPanel3::Show() {
    Anim->Play("GameOverUIAnim3");
    MVPSound = Audio::Play(SoundMgr::MVP);
}

void GameOverPanel3::Continue() {
    GameOverStep::Continue();
    // Otherwise the sound could run on into the next step.
    MVPSound.Stop();
}

void GameOverPanel3::Share() {
    ShareScreenshot(BestPlayerShare);
}
