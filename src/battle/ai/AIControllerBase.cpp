/*
 * Drives a bot's ship through tasks started when it is enabled: one for its strategy, one for
 * syncing and, in ordinary battles, one for emojis. The strategy loop scans the surroundings, may
 * attack and speed up, and then moves toward a target that is replaced on arrival. An attack fills
 * the list of enemies first, because the secondary weapons and the captain's skill both read it.
 * Shotgun orders and emojis leave as messages through Battle.
 */
#include "battle/ai/AIControllerBase.h"

#include "battle/ai/WayPoints.h"
#include "battle/flow/PVPMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"

REGISTER(AIControllerBase);

namespace {

constexpr int RoamReach = 75;
constexpr int GuideRoamReach = 120;

/// Seconds that are added at random to the pause between two emojis, at most.
constexpr int EmojiPauseScatter = 15;
constexpr int EmojiKind = 2;
constexpr int EmojiCount = 11;

/// The score from which players are matched with one another.
int ScoreOfCompany() {
    const auto settings = CfgMgr::Settings<Config::game_config>();
    const auto& counts = settings->matching_palyer_count();
    const auto found = std::ranges::find_if(counts, [](int count) { return count >= 2; });
    // The two lists are matched by index: with counts of 1, 1 and 2, the score at index 2 is
    // taken. Without a count of 2 or more the result is 0, and then no score from 0 up is low
    // enough for a beginner.
    return found != counts.end() ? Entry(settings->matching_palyer_score(), ToInt(found - counts.begin())) : 0;
}

} // namespace

int AIControllerBase::PlayerScore() {
    return BattleInfo::Ins->MyInfo ? BattleInfo::Ins->MyInfo->Score : 0;
}

bool AIControllerBase::IsLoneBeginner() {
    // A copy, so that leaving out the bots does not change the battle's own list.
    std::vector<Shared<PVPPlayer>> humans = BattleInfo::Ins->Players;
    std::erase_if(humans, [](const Shared<PVPPlayer>& player) { return player->IsAI; });
    // The size is tested first because front() needs an element.
    return humans.size() == 1 && humans.front()->BestScore < ScoreOfCompany();
}

void AIControllerBase::OnCreate() {
    BotDriver::OnCreate();
    IsNewPlayer = IsLoneBeginner();
}

void AIControllerBase::OnEnable() {
    InitMF();
    Start(SyncGame(true));
    Start(IStrategy());
    if (Battle::IsNormal() && !Battle::IsTutorial() && !GameData::IsTraning && !GameData::IsTraning2) {
        Start(ISendEmoji());
    }
}

Task<> AIControllerBase::IStrategy() {
    // RandomWayPoint picks from these points, so they are gathered before anything else.
    GetPoins();
    co_await NextFrame();
    Tune();
    GetTPos1();
    // So that the bots do not all think in the same frame.
    co_await Seconds(Random::Value());

    for (;;) {
        co_await IAwaitMobility();
        GetTPos2();
        // Scanned anew in each round, since GetEscs and the skill take their ships from this
        // result.
        lookout.Scan(*sc);
        // A lost roll skips only the attack; the ship still moves in this round.
        if (RollsAttack(actD)) {
            GetEscs();
            co_await IFireMainGuns();
            co_await IFireSubWeapon();
            TryCaptainSkill();
        }
        if (CheckCanSpeedup() && RollsSpeedUp()) {
            co_await ISpeedUp();
        }
        if (HasArrived()) {
            GetTPos();
        }
        co_await IMove(tpos);
    }
}

void AIControllerBase::Tune() {
    focus = 1;
    GetDateByRd(ScoreBand());
    if (FacesLoneHuman()) {
        ScaleChances(zoomK);
    }
}

// Changes the chances in place, so a second call adds to the first: a factor of 0.5 takes 40 to
// 20, then to 10.
void AIControllerBase::ScaleChances(float factor) {
    for (int* chance : {&shD, &actD, &skilld}) {
        *chance = ToInt(factor * static_cast<float>(*chance));
    }
}

void AIControllerBase::GetEscs() {
    escs = lookout.EnemiesNearestFirst();
}

void AIControllerBase::GetPoins() {
    // In a free-for-all the bot roams the points of both teams, otherwise only those of its own.
    points = GameData::Mode == ModeNumber::FreeForAll ? AIMgr::Ins->OfBothTeams() : AIMgr::Ins->OfTeam(sc->Team());
}

bool AIControllerBase::CheckCanSpeedup() const {
    return sc->Status.InvisibleDur <= 0;
}

// Fires at most one weapon a call, at the first enemy in the list that allows it. The weapon
// fitted decides the branch, so a ship with a crossbow never gets as far as the shotgun or the
// torpedo.
Task<> AIControllerBase::IFireSubWeapon() {
    if (IsSubWeaponWithheld()) {
        co_return;
    }
    for (const Sighting& enemy : escs) {
        if (enemy.IsBlocked) {
            continue;
        }
        if (sc->Crossbow.NJ) {
            if (TryCrossbow(enemy)) {
                break;
            }
        } else if (sc->Shotgun.SG) {
            if (CanFireShotgunAt(enemy)) {
                sc->ChangeTargetShip(enemy.Ship->GetNode());
                // Started without waiting, so the strategy goes on at once, whereas a torpedo
                // holds it up until its task is done.
                Start(IShotGun(enemy.Ship));
                break;
            }
        } else if (sc->CanFireTorpedo()) {
            co_await ITorpedo(enemy.Ship);
            break;
        }
    }
}

// The target is taken by value because the task can outlive the list entry it came from.
Task<> AIControllerBase::IShotGun(Ref<ShipControl> targetSC) {
    const Vec3 aim = targetSC->Position();
    if (targetSC->CanBeFire() && sc->CanMove() &&
        Distance(sc->Position(), aim) < static_cast<float>(sc->Rd->main_range())) {
        Msg::SyncShotFire order;
        order.set_playerid(sc->Id());
        // Only x and z are sent; the height is left out.
        order.add_targetx(aim.x);
        order.add_targety(aim.z);
        Battle::Send(order);
        co_await NextFrame();
    }
}

void AIControllerBase::TryCaptainSkill() {
    const Config::game_config::Record& settings = *sc->GameConfigRd;
    // The roll comes first, so a lost one also leaves the interval below untouched.
    if (!RollsSkill(skilld) || HasFoughtFewerThan(settings.ai_skill_unlock()) || IsSkillUntaught()) {
        return;
    }
    NpSkillMinInterval += Time::Delta();
    if (IsNewPlayer && NpSkillMinInterval < settings.npas_interval()) {
        return;
    }
    // Starts again even if no skill is chosen below.
    NpSkillMinInterval = 0;
    if (const auto use = CaptainTactics{.Own = *sc, .Enemies = escs, .Friends = lookout.Friends}.Choose()) {
        UseSkill(*use, sc->Position());
    }
}

Task<> AIControllerBase::ISendEmoji() {
    while (!Battle::IsOver()) {
        // The upper bound is left out of the range, hence the + 1: a base of 20 gives 20 to 35
        // seconds.
        const int pause = sc->GameConfigRd->battle_ai_chat_cd() + Random::Range(0, EmojiPauseScatter + 1);
        co_await Seconds(static_cast<float>(pause));
        // A dead ship or a lost link skips this emoji but not the later ones.
        if (Battle::IsLinkUp() && !sc->Die && Rolls(sc->GameConfigRd->battle_ai_chat_rate())) {
            Msg::SendBattleQuickMsg emoji;
            emoji.set_id(sc->Id());
            emoji.set_type(EmojiKind);
            emoji.set_index(Random::Range(1, EmojiCount + 1));
            Battle::Send(emoji);
        }
    }
}

// Places to go

Vec3 AIControllerBase::RandomWayPoint() const {
    return Random::Pick(points)->Position();
}

std::optional<Vec3> AIControllerBase::NearestItem() const {
    return Nearest(PVPMgr::Ins->Items, GameConfig::ItemFollowDis);
}

// The reach shrinks to each thing found, so the last one taken is the nearest. With a reach of 50
// and things at 40, 45 and 30, it takes 40, passes over 45 and ends with 30. Null entries are
// skipped, and the result is empty if nothing is within reach.
std::optional<Vec3> AIControllerBase::Nearest(const OrderedMap<int64_t, Ref<Node>>& things, float reach) const {
    std::optional<Vec3> nearest;
    for (const auto& [id, thing] : things) {
        if (thing && Distance(sc->Position(), thing->Position()) < reach) {
            nearest = thing->Position();
            reach = Distance(sc->Position(), *nearest);
        }
    }
    return nearest;
}

// Reaches to both sides on each axis, at the same height.
Vec3 AIControllerBase::RoamOffset() {
    return {Random::Range(-RoamReach, RoamReach), 0, Random::Range(-RoamReach, RoamReach)};
}

Vec3 AIControllerBase::GuideOffset() {
    // Unlike RoamOffset, this goes only toward positive x and z.
    return {Random::Range(0, GuideRoamReach), 0, Random::Range(0, GuideRoamReach)};
}
