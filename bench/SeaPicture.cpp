/*
 * Times the drawing of a fixed sea scene offscreen and holds it to a multiple of a reference frame
 * timed in the same run, so the limit scales with the machine.
 */
#include "bench/harness/Bench.h"
#include "bench/harness/ReferenceFrame.h"
#include "engine/core/time/Time.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Templates.h"

namespace {

/// In reference frames: half of what a whole battle may cost.
constexpr double SceneryBudget = 4;

// The three islands and two landmarks make up the five islands that the report names.
constexpr const char* Scenery = R"(<Node>
  <Include template="Maps/Sea"/>
  <Include template="Maps/Horizon"/>
  <Include template="Maps/Island_Palms" position="-90 0 110"/>
  <Include template="Maps/Island_Rocks" position="120 0 90"/>
  <Include template="Maps/Island_Cliffs" position="-130 0 380"/>
  <Include template="Maps/Landmark_Lighthouse" position="130 0 260"/>
  <Include template="Maps/Landmark_Volcano" position="400 0 620"/>
  <Camera position="0 30 -36" rotation="20 0 0"/>
</Node>)";

void DrawOnce() {
    Graphics::Draw();
    Graphics::Finish();
}

} // namespace

int main() {
    Engine engine({.Mode = EngineMode::Offscreen});
    // Taken before the scenery is instantiated; a reference of 2 ms would allow the scenery 4 * 2
    // = 8 ms.
    const double reference = ReferenceFrame::Seconds();
    Bench::Report({.Name = "Reference frame", .Value = reference});

    Templates::Parse(Scenery, "scenery.xml")->Instantiate();
    // Run once outside the timing: the measured calls only draw, so the scene does not advance
    // between them.
    engine.RunFrame(Time::StepLength);
    Bench::Report({.Name = "Sea, sky and five islands",
                   .Value = Bench::SecondsPer(DrawOnce),
                   .AtMost = SceneryBudget * reference,
                   .BaselineName = "reference frame",
                   .Baseline = reference});
    return Bench::Result();
}
