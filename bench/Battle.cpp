#include "battle/ai/modes/AIController.h"
#include "battle/assets/ShipResources.h"
#include "bench/harness/Bench.h"
#include "bench/harness/ReferenceFrame.h"
#include "config/CfgMgr.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "net/MainClient.h"
#include "tests/rig/battle/BattleRig.h"
#include "ui/battle/BattleScreen.h"

#include <chrono>
#include <malloc.h>
#include <numeric>
#include <sanitizer/allocator_interface.h>

namespace {

constexpr int UsualFleet = 10;
constexpr double MeanFrameBudget = 0.5e-3;
constexpr double WorstFrameBudget = 2e-3;
constexpr int DrawCallBudget = 150;
/// In reference frames.
constexpr double DrawingBudget = 8;
constexpr double MemoryGrowthBudget = 5;

// With these, nine bots have every kind of weapon, and captains from all over the list.
constexpr int ShipStride = 2;
constexpr int CaptainStride = 3;

constexpr int BattlesInARow = 20;
constexpr float FightSeconds = 40;
constexpr int Pictures = 20;

/// The same fleet every time, so that figures can be compared: the bots go through the ships and the captains in turn.
void Muster(std::vector<Msg::PVPPlayer>& roster, int ships) {
    const auto shipKinds = CfgMgr::GetTable<Config::ships>()->records_size();
    const auto captainKinds = CfgMgr::GetTable<Config::captains>()->records_size();
    for (int seat = 1; seat < ships; ++seat) {
        if (seat == std::ssize(roster)) {
            // It shares that ship's birth point.
            roster.push_back(roster.at(seat - UsualFleet));
        }
        Msg::PVPPlayer& bot = roster.at(seat);
        bot.set_id(seat);
        bot.set_isai(true);
        bot.set_shipcfgid(seat * ShipStride % shipKinds + 1);
        bot.set_captaincfgid(seat * CaptainStride % captainKinds + 1);
    }
}

/// Every ship under a bot, the own one too, and all within gun range of the stronghold from the first frame on.
void StartMelee(BattleRig& rig, int ships) {
    rig.EnterBattle({.BotsFight = true, .EditRoster = [=](auto& roster) { Muster(roster, ships); }});
    rig.Own().GetNode()->Add<AIController>();
    int index = 0;
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        const float bearing = 360.0f * static_cast<float>(index) / static_cast<float>(ships);
        const float radius = index++ % 2 == 0 ? 110 : 150;
        rig.Place(*ship, FromYaw(bearing) * Axis::Forward * radius, bearing + 90);
    }
    rig.RunFor(2);
}

/// Times the client's frames, and leaves out the server's work between them.
class FrameTimer : public Object {
public:
    explicit FrameTimer(BattleRig& rig) : rig(rig) {
        rig.SettleWith([this] {
            start = Stopwatch::now();
            return false;
        });
        rig.AfterFrame.Join(
            this, [this] { times.push_back(std::chrono::duration<double>(Stopwatch::now() - start).count()); });
    }

    /// Shortest first.
    std::vector<double> Run(float seconds) {
        times.clear();
        rig.RunFor(seconds);
        std::ranges::sort(times);
        return std::exchange(times, {});
    }

private:
    using Stopwatch = std::chrono::steady_clock;

    BattleRig& rig;
    Stopwatch::time_point start;
    std::vector<double> times;
};

double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

void MeasureSimulation() {
    BattleRig rig;
    FrameTimer timer(rig);
    rig.EnterBattle();
    const double idle = Mean(timer.Run(FightSeconds / 4));

    for (const int ships : {UsualFleet, 2 * UsualFleet, 4 * UsualFleet}) {
        StartMelee(rig, ships);
        const std::vector<double> times = timer.Run(FightSeconds);
        const auto report = [&](std::string_view what, double value, double budget) {
            Bench::Report({.Name = fmt::format("Battle of {} ships, {} frame", ships, what),
                           .Value = value,
                           .AtMost = ships == UsualFleet ? std::optional(budget) : std::nullopt,
                           .BaselineName = "ten ships at anchor",
                           .Baseline = idle});
        };
        report("mean", Mean(times), MeanFrameBudget);
        report("99th percentile", times.at(times.size() * 99 / 100), WorstFrameBudget);
    }
}

void DrawOnce() {
    Graphics::Draw();
    Graphics::Finish();
}

/// As the game's root does: every battle scene gets its controls, bars and marks.
void ShowBattleScreen() {
    MainClient::Ins->GetNode()->Add<BattleScreen>();
}

void MeasureDrawing() {
    BattleRig rig;
    ShowBattleScreen();
    const double reference = ReferenceFrame::Seconds();
    StartMelee(rig, UsualFleet);
    std::vector<double> times;
    int mostCalls = 0;
    for (int picture = 0; picture < Pictures; ++picture) {
        rig.RunFor(FightSeconds / Pictures);
        // The first drawing of a thing uploads it.
        DrawOnce();
        times.push_back(Bench::SecondsOnce(DrawOnce));
        mostCalls = std::max(mostCalls, Graphics::Statistics().DrawCalls);
    }
    Bench::Report({.Name = "Battle drawn, mean frame",
                   .Value = Mean(times),
                   .AtMost = DrawingBudget * reference,
                   .BaselineName = "reference frame",
                   .Baseline = reference});
    Bench::Report({.Name = "Battle drawn, most draw calls",
                   .Value = static_cast<double>(mostCalls),
                   .Unit = "calls",
                   .AtMost = DrawCallBudget});
}

double MegabytesInUse() {
#if __has_feature(address_sanitizer)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1e6;
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
#endif
}

/// Only the figure without drawing is held to the budget. Drawn, what the game itself holds stays within a few tenths
/// of a per cent, but the software rasteriser keeps memory for its textures, buffers and the work of its last pictures,
/// and that swings by several per cent from battle to battle either way.
void MeasureMemory(bool draws) {
    BattleRig rig;
    if (draws) {
        ShowBattleScreen();
    }
    // As the login does.
    ShipResources::LoadAllShip2();
    std::vector<double> after;
    for (int battle = 0; battle < BattlesInARow; ++battle) {
        StartMelee(rig, UsualFleet);
        // Often enough for every effect to have been uploaded by the end of the second battle.
        for (int picture = 0; picture < Pictures; ++picture) {
            rig.RunFor(FightSeconds / Pictures);
            if (draws) {
                DrawOnce();
            }
        }
        rig.LeaveBattle();
        after.push_back(MegabytesInUse());
    }
    Bench::Report({.Name = draws ? "Memory after twenty battles, drawn" : "Memory after twenty battles",
                   .Value = after.back(),
                   .Unit = "MB",
                   .AtMost = draws ? std::nullopt : std::optional(after.at(1) * (1 + MemoryGrowthBudget / 100)),
                   .BaselineName = "after the second",
                   .Baseline = after.at(1)});
}

} // namespace

int main() {
    Log::SetLevel(LogLevel::Error);
    MeasureMemory(false);
    MeasureSimulation();
    MeasureDrawing();
    MeasureMemory(true);
    return Bench::Result();
}
