#pragma once

#include "battle/pve/chapter/ChapterDisplay.h"
#include "battle/pve/chapter/PVEAIController.h"
#include "battle/pve/chapter/PVPMgrPve.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/maths/Random.h"
#include "net/MainClient.h"
#include "tests/rig/battle/BattleRig.h"

#include <algorithm>
#include <optional>
#include <vector>

/// What the player brings to a chapter: his ship, and the captain who sails with it.
struct Fleet {
    int ShipLevel = 1;
    int CaptainLevel = 1;
};

/// How one level of a run went.
struct LevelOutcome {
    int Level = 0;
    bool Won = false;
    float Seconds = 0;
    /// Of the ship's most, when the level ended.
    float HPLeft = 0;
    bool Revived = false;
};

/// Plays chapters as the player's screen would, and answers its dialogs. The own ship can be left to the chapter's
/// own enemy driver, which then fights for the player as a newcomer does: it sails about, and fires what is ready.
class ChapterPlayer : public Object, public ChapterDisplay {
public:
    enum class Dialog { None, Buffs, MoreTime, Success, Revival, Over };

    static constexpr int StartingShip = 1;
    static constexpr int StartingCaptain = 2;

    explicit ChapterPlayer(BattleRig& rig) : rig(rig) {}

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

    /// Sails the starting ship at those levels from now on.
    static void Muster(const Fleet& fleet) {
        MyShip& ship = *GameData::AllShips.at(StartingShip);
        ship.Lv = fleet.ShipLevel;
        ship.Grade = CfgMgr::GetRecordByLv<Config::ships_exp>(fleet.ShipLevel)->need_q_lv();
        GameData::AllCaptains.at(StartingCaptain)->Lv = fleet.CaptainLevel;
        GameData::MyPlayerInfo->nowCaptain = StartingCaptain;
    }

    /// From a later level on, it is a continued run of which the server knows nothing.
    void Enter(int chapter = 1, int level = 1, int hp = -1) {
        GameData::BattleMode = GameConfig::BM_Pve;
        GameData::HasChannelLogin = true;
        rig.TheServer().Players().Edit(GameData::MyPlayerInfo->id, [=](Server::Account& account) {
            account.mutable_chapters()->set_chapters_cleared(std::min(chapter, LastChapter) - 1);
        });
        rig.Await(MainClient::Ins->GetPveInfo());
        rig.Await(MainClient::Ins->StartPveBattle(StartingShip, 1));
        GameData::PveInfo->set_pveindex(chapter);
        ChapterDisplay::Ins = this;
        open = Dialog::None;
        end.reset();
        secondsLeft = CfgMgr::Settings<Config::pve_config>()->battle_dur_time();
        rig.EnterLocalBattle(fmt::format("battle_pve{}", chapter > LastChapter ? 5 : (chapter - 1) % 4 + 1), [=] {
            BattleInfo& run = *BattleInfo::Ins;
            run.WaitChooseBuffs = {1, 2, 3};
            run.PveShipId = StartingShip;
            run.PveCurHp = hp;
            run.PveIndex = level;
            run.HasPveReBirthTime = true;
        });
    }

    void AwaitDialog(float seconds = 5) {
        rig.RunUntil([this] { return open != Dialog::None; }, seconds);
    }

    /// Takes the buff, if one is on offer, and closes the dialogs until the next level is there.
    void GoOn(std::optional<ChapterBuff> buff = ChapterBuff::MainDamage) {
        if (open == Dialog::Buffs && buff) {
            BattleInfo::Ins->AddCurBuffs(static_cast<int>(*buff));
        }
        if (open != Dialog::Success) {
            Manager().EndChooseBuff();
        }
        if (open == Dialog::Success) {
            Manager().EndOverDialog();
        }
        rig.Step(2);
    }

    /// Takes what a newcomer takes of the offer: a repair when the hull is badly hurt, otherwise the buff that says
    /// most plainly that it makes him stronger.
    void GoOnAsANewcomer() {
        const std::vector<int>& offer = BattleInfo::Ins->WaitChooseBuffs;
        ShipControl& own = BattleRig::Own();
        const bool canRepair = std::ranges::find(offer, Repair) != offer.end();
        if (open == Dialog::Buffs && canRepair && own.CurHP() < own.MaxHP() / 2) {
            own.SetCurHP(own.MaxHP());
            GoOn(std::nullopt);
            return;
        }
        for (const ChapterBuff buff : NewcomersChoice) {
            if (std::ranges::find(offer, static_cast<int>(buff)) != offer.end()) {
                GoOn(buff);
                return;
            }
        }
        const auto other = std::ranges::find_if(offer, [](int id) { return id != Repair; });
        GoOn(other == offer.end() ? std::nullopt : std::optional(static_cast<ChapterBuff>(*other)));
    }

    /// Sinks every enemy of the level.
    void WinLevel() {
        for (const Ref<ShipControl>& enemy : Manager().Enemys) {
            enemy->SetCurHP(0);
        }
        AwaitDialog();
    }

    /// Lets the own ship fight the level under the driver, on the run's clock, and takes the one revival when it
    /// sinks. `seed` makes the enemies' choices, and the driver's.
    LevelOutcome FightLevel(std::uint64_t seed, float longest) {
        LevelOutcome outcome{.Level = BattleInfo::Ins->PveIndex};
        TakeTheHelm(seed);
        while (outcome.Seconds < longest) {
            rig.RunFor(1);
            outcome.Seconds += 1;
            secondsLeft -= 1;
            if (open == Dialog::Revival) {
                open = Dialog::None;
                outcome.Revived = true;
                Manager().Rebirth();
                TakeTheHelm(seed + 1);
            } else if (open != Dialog::None || IsTimeOut()) {
                break;
            }
        }
        LeaveTheHelm();
        const ShipControl& own = BattleRig::Own();
        outcome.Won = open == Dialog::Buffs || open == Dialog::MoreTime || open == Dialog::Success ||
                      (open == Dialog::Over && end == ChapterEnd::Cleared);
        outcome.HPLeft = own.Die ? 0 : static_cast<float>(own.CurHP()) / static_cast<float>(own.MaxHP());
        return outcome;
    }

    /// A whole run of a chapter, from the first offer to its end. A level that outlasts `longest` counts as lost.
    std::vector<LevelOutcome> PlayRun(int chapter, std::uint64_t seed, float longest) {
        // The server draws the buffs on offer from the run's own generator.
        rig.TheServer().Options().BattleSeed = seed;
        Enter(chapter);
        std::vector<LevelOutcome> levels;
        for (;;) {
            GoOnAsANewcomer();
            levels.push_back(FightLevel(seed * 100 + levels.size(), longest));
            if (!levels.back().Won || open == Dialog::Over) {
                return levels;
            }
        }
    }

    static PVPMgrPve& Manager() { return *PVPMgrPve::Ins; }

    Dialog open = Dialog::None;
    std::optional<ChapterEnd> end;
    int secondsLeft = 600;

private:
    static constexpr int LastChapter = 10;
    /// In an offer, in place of a buff.
    static constexpr int Repair = 0;
    static constexpr ChapterBuff NewcomersChoice[] = {ChapterBuff::MainDamage, ChapterBuff::MaxHP, ChapterBuff::Drain,
                                                      ChapterBuff::GreatDrain, ChapterBuff::SubDamage};

    void TakeTheHelm(std::uint64_t seed) {
        LeaveTheHelm();
        autopilot = BattleRig::Own().GetNode()->Add<PVEAIController>();
        // Every driver seeds the shared generator when it is made.
        Random::Seed(seed);
    }

    void LeaveTheHelm() {
        if (autopilot) {
            autopilot->RemoveFromNode();
        }
    }

    BattleRig& rig;
    Ref<PVEAIController> autopilot;
};
