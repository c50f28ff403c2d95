#pragma once

#include "battle/ai/BotDriver.h"

/// The bot of most modes. About once a second it looks round, may attack with its guns, its second weapon and its
/// captain's skill, may speed up, and sails on. A mode's driver says where to, and how well it fights.
class AIControllerBase : public BotDriver {
public:
    void OnCreate() override;
    void OnEnable() override;

protected:
    /// Orders `escs`: nearest first, unless the mode knows better.
    virtual void GetEscs();
    /// Fills `points`.
    virtual void GetPoins();
    /// Takes the tuning of that row of the mode's table. A missing row changes nothing.
    virtual void GetDateByRd(int id) = 0;
    /// Sets `shpos` and `tpos` when a run starts, at the start of every cycle, and on arrival.
    virtual void GetTPos1() = 0;
    virtual void GetTPos2() {}
    virtual void GetTPos() = 0;
    virtual bool CheckCanSpeedup() const;

    template <class Tuning>
    void TuneBy(const Tuning& row) {
        if (!row) {
            return;
        }
        if constexpr (requires { row->shd(); }) {
            shD = row->shd();
        }
        zoomK = static_cast<float>(row->zoomk()) / 100;
        actD = row->actd();
        focus = static_cast<float>(row->focus()) / 100;
        skilld = row->skilld();
    }

    void ScaleChances(float factor);

    /// Once a team is close to winning, all bots make for the objective, unless the player is a beginner.
    template <class Limits>
    static bool IsFinalRush(const Limits& limits, float progress) {
        return PlayerScore() >= limits.seize_process_score() && progress >= static_cast<float>(limits.seize_process());
    }

    Vec3 RandomWayPoint() const;
    /// The nearest battle item, if one is close enough to be worth the way.
    std::optional<Vec3> NearestItem() const;
    /// The nearest of the things, if one is closer than `reach`.
    std::optional<Vec3> Nearest(const OrderedMap<int64_t, Ref<Node>>& things, float reach) const;
    static Vec3 RoamOffset();
    static Vec3 GuideOffset();

    /// The chance, in percent, that it heads for the mode's objective, which is at `shpos`.
    int shD = 100;
    Vec3 shpos{0};
    /// The way points of its side.
    std::vector<Ref<Node>> points;

private:
    REFLECT(AIControllerBase, BotDriver);

    static int PlayerScore();
    static bool IsLoneBeginner();

    Task<> IStrategy();
    void Tune();
    Task<> IFireSubWeapon();
    Task<> IShotGun(Ref<ShipControl> targetSC);
    void TryCaptainSkill();
    Task<> ISendEmoji();

    /// The chances of an attack and of a skill in a cycle, in percent.
    int actD = 100;
    int skilld = 100;
    /// Scales the chances against a lone human.
    float zoomK = 1;

    /// The only human is a beginner, against whom skills are rare.
    bool IsNewPlayer = false;
    /// Grows by one frame's time with every chance of a skill that is let go for his sake.
    float NpSkillMinInterval = 0;
};
