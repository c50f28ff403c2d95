/*
 * Times one engine frame over 5,000 components that add the frame's length to a float, the first
 * 1,000 of which also have a task waiting. The baseline calls the same hooks straight through a
 * list of pointers, so the difference is what the engine's frame adds. The scene is cleared before
 * the result is returned.
 */
#include "bench/harness/Bench.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr int ComponentCount = 5000;
constexpr int TaskCount = 1000;

} // namespace

/// The least that a component can do in a frame.
class Ticker : public Component {
public:
    void OnFrame() override { elapsed += Time::Delta(); }

    Task<> IWaitForTime() { co_await Seconds(1e9f); }
    Task<> IWaitForCondition() {
        // The sum starts at zero and frames add to it, so this stays false and the task waits
        // through the whole measurement.
        co_await Until([this] { return elapsed < 0; });
    }

private:
    REFLECT(Ticker, Component);

    float elapsed = 0;
};

REGISTER(Ticker);

int main() {
    std::vector<Component*> tickers;
    for (int index = 0; index < ComponentCount; ++index) {
        const Ref<Ticker> ticker = Node::Create()->Add<Ticker>();
        tickers.push_back(ticker.Get());
        if (index < TaskCount) {
            // Alternating gives 500 tasks that wait for a time and 500 that wait for a condition.
            ticker->Start(index % 2 == 0 ? ticker->IWaitForTime() : ticker->IWaitForCondition());
        }
    }
    Bench::Report({.Name = "Frame with 5,000 frame hooks and 1,000 waiting tasks",
                   .Value = Bench::SecondsPer([] { Frame::Run(Time::StepLength); }),
                   .AtMost = 0.3e-3,
                   .BaselineName = "5,000 bare virtual calls",
                   .Baseline = Bench::SecondsPer([&] { std::ranges::for_each(tickers, &Component::OnFrame); })});
    Scenes::Clear();
    return Bench::Result();
}
