#include "battle/ai/WayPoints.h"
#include "battle/pve/BossTorpedo.h"
#include "battle/pve/chapter/ChapterDisplay.h"
#include "battle/pve/chapter/PVEAIController.h"
#include "battle/pve/chapter/PVPMgrPve.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "tests/rig/battle/BattleRig.h"

#include <gtest/gtest.h>

#include <set>

namespace {

enum class Dialog { None, Buffs, MoreTime, Success, Revival, Over };

/// A chapter against the real server, whose dialogs the test answers.
class Chapter : public testing::Test, public Object, public ChapterDisplay {
protected:
    void ShowLevel(const std::vector<int64_t>&) override { open = Dialog::None; }
    bool IsTimeOut() const override { return secondsLeft <= 0; }
    int GetDur() const override { return secondsLeft; }
    void ShowWait(bool) override {}
    void ShowChooseBuff() override { open = Dialog::Buffs; }
    void ShowRecoverUI() override { open = Dialog::MoreTime; }
    void ShowSuccessUI() override { open = Dialog::Success; }
    void ShowRebirthUI() override { open = Dialog::Revival; }
    void ShowOverUI(ChapterEnd how) override {
        open = Dialog::Over;
        end = how;
    }

    /// From a later level on, it is a continued run of which the server knows nothing.
    void Enter(int chapter = 1, int level = 1, int hp = -1) {
        GameData::BattleMode = GameConfig::BM_Pve;
        GameData::HasChannelLogin = true;
        rig.Await(MainClient::Ins->GetPveInfo());
        rig.Await(MainClient::Ins->StartPveBattle(1, 1));
        GameData::PveInfo->set_pveindex(chapter);
        ChapterDisplay::Ins = this;
        rig.EnterLocalBattle(fmt::format("battle_pve{}", chapter > 10 ? 5 : (chapter - 1) % 4 + 1), [=] {
            BattleInfo& run = *BattleInfo::Ins;
            run.WaitChooseBuffs = {1, 2, 3};
            run.PveShipId = 1;
            run.PveCurHp = hp;
            run.PveIndex = level;
            run.HasPveReBirthTime = true;
        });
    }

    void AwaitDialog(float seconds = 5) {
        rig.RunUntil([this] { return open != Dialog::None; }, seconds);
    }

    /// Takes the buff if one is offered, and closes the dialogs until the next level is there.
    void GoOn(ChapterBuff buff = ChapterBuff::MainDamage) {
        if (open == Dialog::Buffs) {
            BattleInfo::Ins->AddCurBuffs(static_cast<int>(buff));
        }
        if (open != Dialog::Success) {
            Manager().EndChooseBuff();
        }
        if (open == Dialog::Success) {
            Manager().EndOverDialog();
        }
        rig.Step(2);
    }

    void WinLevel() {
        for (const Ref<ShipControl>& enemy : Manager().Enemys) {
            enemy->SetCurHP(0);
        }
        AwaitDialog();
    }

    static PVPMgrPve& Manager() { return *PVPMgrPve::Ins; }

    const Server::ChapterProgress& Progress() {
        return rig.TheServer().Players().All().at(GameData::MyPlayerInfo->id).chapters();
    }

    BattleRig rig;
    Dialog open = Dialog::None;
    std::optional<ChapterEnd> end;
    int secondsLeft = 600;
};

TEST_F(Chapter, TheFirstLevelsAreWonByFighting) {
    Enter();
    EXPECT_EQ(open, Dialog::Buffs);
    EXPECT_TRUE(Manager().Enemys.empty());
    for (int level = 1; level <= 2; ++level) {
        GoOn();
        rig.Own().SetCurHP(rig.Own().MaxHP());
        const auto autopilot = rig.Own().GetNode()->Add<PVEAIController>();
        rig.RunUntil([this] { return rig.Own().CurHP() < rig.Own().MaxHP(); }, 60);
        rig.Shoot(fmt::format("chapter_level{}", level));
        AwaitDialog(180);
        autopilot->RemoveFromNode();
        ASSERT_EQ(open, Dialog::Buffs);
        EXPECT_EQ(Progress().run().level(), level + 1);
        EXPECT_EQ(Progress().run().hp(), rig.Own().CurHP());
    }
    EXPECT_GT(rig.Display().Damage[Weapon::MainGun], 0);
}

TEST_F(Chapter, AWholeChapterKeepsHitPointsAndBuffsAndEndsAsCleared) {
    Enter();
    GoOn(ChapterBuff::Ambush);
    rig.Own().SetCurHP(rig.Own().MaxHP() / 2);
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        const auto& enemies = Manager().Enemys;
        const auto isHurt = [](const Ref<ShipControl>& enemy) { return enemy->CurHP() < enemy->MaxHP(); };
        const auto isMarked = [](const Ref<ShipControl>& enemy) { return enemy->Info()->CoatingId == -1; };
        EXPECT_EQ(std::ranges::count_if(enemies, isHurt), 1);
        EXPECT_EQ(std::ranges::count_if(enemies, isMarked), level % 5 == 0 ? 1 : 0);
        EXPECT_EQ(Manager().Ships.size(), enemies.size() + 1);
        EXPECT_EQ(rig.Own().CurHP(), rig.Own().MaxHP() / 2);
        EXPECT_TRUE(std::ranges::none_of(Scenes::FindAll<BossTorpedo>(), [](auto& it) { return it->IsRunning(); }));

        rig.Own().FireTorpedo3({0, 0, 1000});
        WinLevel();
        if (level < 10) {
            GoOn();
        }
    }
    EXPECT_EQ(end, ChapterEnd::Cleared);
    EXPECT_EQ(Progress().chapters_cleared(), 1);
}

TEST_F(Chapter, ThePlayerIsRevivedOnce) {
    Enter();
    GoOn();
    WinLevel();
    GoOn();
    rig.Own().SetCurHP(0);
    AwaitDialog();
    ASSERT_EQ(std::exchange(open, Dialog::None), Dialog::Revival);
    rig.RunFor(12);
    Manager().Rebirth();
    rig.Step(2);
    EXPECT_EQ(rig.Own().CurHP(), rig.Own().MaxHP());
    EXPECT_TRUE(rig.Own().CanMove() && rig.Own().GetNode()->Active());

    // Going down with the last enemy is a loss.
    rig.Own().SetCurHP(0);
    WinLevel();
    EXPECT_EQ(end, ChapterEnd::NewBest);
    EXPECT_FALSE(Progress().run().running());
}

TEST_F(Chapter, AContinuedRunKeepsItsHitPointsAndTimeOutOffersNoRevival) {
    Enter(1, 3, 777);
    EXPECT_EQ(rig.Own().CurHP(), 777);
    EXPECT_EQ(Manager().Enemys.size(), 2U);
    secondsLeft = 0;
    rig.RunFor(3);
    EXPECT_EQ(open, Dialog::None);
    EXPECT_EQ(rig.Display().Texts, std::vector<std::string>{"[[pve_time_out]]"});
}

TEST_F(Chapter, AHitIsStrengthenedByBuffsAndSparesFriends) {
    Enter(1, 3);
    ShipControl& own = rig.Own();
    ShipControl& enemy = rig.Enemy();
    own.SetCurHP(1000);
    BattleInfo::Ins->AddCurBuffs(static_cast<int>(ChapterBuff::MainDamage));
    BattleInfo::Ins->AddCurBuffs(static_cast<int>(ChapterBuff::GreatDrain));
    LocalHit{.Shot = {400}, .Attacker = &own}.DeliverOnContact(*enemy.Get<Collider>(), Weapon::MainGun);
    EXPECT_EQ(enemy.CurHP(), enemy.MaxHP() - 500);
    EXPECT_EQ(own.CurHP(), 1100);
    EXPECT_EQ(rig.Display().Damage[Weapon::MainGun], 500);

    LocalHit{.Shot = {400}, .Attacker = &enemy}.DeliverOnContact(*rig.Enemy(1).Get<Collider>(), Weapon::MainGun);
    EXPECT_EQ(rig.Enemy(1).CurHP(), rig.Enemy(1).MaxHP());
}

TEST_F(Chapter, EveryMapLeavesItsStartsAndWayPointsInOpenWater) {
    for (const int chapter : {1, 2, 3, 4, 11}) {
        SCOPED_TRACE(chapter);
        Enter(chapter, 5);
        rig.RunFor(1);
        rig.Shoot(fmt::format("chapter_map{}", chapter));
        EXPECT_GE(AIMgrPVE::Ins->Points.size(), 8U);
        for (const auto& [id, ship] : Manager().Ships) {
            EXPECT_FALSE(Physics::AnyInSphere(ship->Position(), 40, {"Obstacle"}));
        }
    }
}

TEST_F(Chapter, EndlessLevelsShareOutTheirPool) {
    const auto settings = CfgMgr::Settings<Config::pve_config>();
    const auto poolOf = [&](int level) {
        return settings->f_mode_enemy_start_lv() + level * settings->f_mode_enemy_add_lv() + (level % 5 == 0 ? 10 : 0);
    };
    const int legendaryStart = CfgMgr::GetRecordByQuality<Config::ship_cost>(4)->start_lv();
    const EndlessLevels levels({10, 4, 1});
    for (int draw = 0; draw < 100; ++draw) {
        const LevelPlan early = levels.Generate(5);
        const int largeShare = poolOf(5) / (static_cast<int>(early.Enemies.size()) - 1);
        EXPECT_TRUE(early.Enemies.size() == 3 || early.Enemies.size() == 4);
        EXPECT_TRUE(early.Enemies[0].IsMarked);
        EXPECT_TRUE(early.Enemies[0].Level >= largeShare && early.Enemies[0].Level < largeShare + 20);
        EXPECT_NE(LanguagesTool::ConvertKey(early.Enemies[0].NameKey), early.Enemies[0].NameKey);
        EXPECT_TRUE(early.Enemies.back().ShipId != 10 || early.Enemies.back().Level >= legendaryStart);

        std::set<int> slots;
        int pool = 0;
        for (const LevelPlan::Enemy& enemy : levels.Generate(71).Enemies) {
            slots.insert(enemy.Slot);
            pool += enemy.Level + enemy.ExtraLevels;
            EXPECT_LE(enemy.Level, 200);
        }
        EXPECT_EQ(slots.size(), 5U);
        EXPECT_EQ(pool, poolOf(71));
    }
}

} // namespace
