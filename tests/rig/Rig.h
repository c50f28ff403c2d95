#pragma once

#include "engine/os/Bitmap.h"
#include "engine/os/InputEvent.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "tests/rig/Finger.h"
#include "tests/support/TemporaryFolder.h"

#include <functional>
#include <optional>
#include <source_location>

/// The windows of the three shapes of screen that the game is looked at in.
namespace RigWindows {
inline constexpr glm::ivec2 FourByThree{1024, 768};
inline constexpr glm::ivec2 SixteenByNine{1280, 720};
inline constexpr glm::ivec2 TwentyOneByNine{1680, 720};
} // namespace RigWindows

struct RigSettings {
    /// A rig left at no size takes the shape that SKARNELL_SHAPE names ("4x3" or "21x9") where it is set, else
    /// 16:9, and its pictures go to build/shots-4x3 or build/shots-21x9: `make shots` looks at every screen in all
    /// three. A chosen size is kept, 16:9 too, so a journey of every shape runs each one as it names it.
    glm::ivec2 Size{0, 0};
    /// Without one, the rig makes its own and removes it afterwards.
    std::filesystem::path DataFolder;
    bool Headless = false;
    float FrameLength = 0.02f;
    /// Wednesday, 12 March 2025, at noon UTC. A child process takes its parent's date instead.
    std::int64_t UnixMilliseconds = 1'741'780'800'000;
    std::uint64_t Seed = 1;
};

/// What is to be touched: a path as Rig::FindAll takes it, or a node or component in hand.
struct Target {
    Target(const char* path) : Path(path) {}
    Target(std::string path) : Path(std::move(path)) {}
    Target(const Ref<Node>& node) : Known(node) {}
    template <std::derived_from<Component> T>
    Target(const Ref<T>& component) : Known(component->GetNode()) {}

    std::string Path;
    Ref<Node> Known;
};

/// Runs the engine for a test, on a virtual clock, and plays it as a user would. docs/testing.md has examples.
/// What cannot be done throws, which fails and ends the test.
class Rig {
public:
    using Caller = std::source_location;

    explicit Rig(const RigSettings& settings = {});
    virtual ~Rig();

    // Time

    void Step(int frames = 1);
    void RunFor(float seconds);
    void RunUntil(const std::function<bool()>& condition, float withinSeconds = 10, Caller caller = Caller::current());

    /// Moves the date, but neither the game's time nor the monotonic clock.
    void MoveDate(std::int64_t seconds);

    // Touch. These wait a few seconds until a press at the target's centre would reach it, and fail if it stays
    // hidden, covered or off the screen. Of several nodes with one path they take the first that is in reach.

    void Tap(const Target& target, Caller caller = Caller::current());
    /// The offset is in pixels, y up.
    void Drag(const Target& target, Vec2 offset, Caller caller = Caller::current());
    [[nodiscard]] Finger Press(const Target& target, Caller caller = Caller::current());
    void TypeInto(const Target& target, const std::string& text, Caller caller = Caller::current());
    Vec2 PointOf(const Target& target, Caller caller = Caller::current());

    /// Moves the scroll view round the first such node until that shows, and gives the node.
    Ref<Node> ScrollTo(const Target& target, Caller caller = Caller::current());

    /// These two do not wait.
    bool CanReach(const Target& target) const;
    void TapAt(Vec2 point);

    // Keys

    void PressKey(const std::string& key);
    void HoldKey(const std::string& key);
    void ReleaseKey(const std::string& key);
    void PressBack() { PressKey("Escape"); }

    /// Types into whatever has the focus.
    void Type(const std::string& text);

    // Looking

    /// The shown nodes with that name, in drawing order. In "Shop/Buy", Buy may lie at any depth below Shop.
    std::vector<Ref<Node>> FindAll(std::string_view path) const;
    bool IsShown(std::string_view path) const { return !FindAll(path).empty(); }
    /// Whether FindAll would give this node, without a walk through the whole scene.
    static bool IsShown(const Ref<Node>& node);

    /// Runs frames until such a node is shown, and gives the frontmost.
    Ref<Node> WaitFor(std::string_view path, float withinSeconds = 10, Caller caller = Caller::current());

    /// The text of that node, or else the first below it.
    std::string TextOf(std::string_view path, Caller caller = Caller::current());
    bool ShowsText(std::string_view fragment) const;

    /// Draws the frame to build/shots/<name>.png, and gives the picture.
    Bitmap Shoot(const std::string& name);
    /// Draws the frame to build/shots/<folder>/<the running test>.png, for a picture that any journey may take, such
    /// as of where it got stuck, so that one journey's picture never stands in for another's.
    Bitmap ShootForThisTest(const std::string& folder);

    // Extending the rig

    /// Adds work that goes on outside the frames, such as a link. Before each frame, the rig calls all of these
    /// until none says that it is busy.
    void SettleWith(std::function<bool()> isBusy);

    /// Calls each of them once.
    bool IsBusy();
    /// Calls them until none is busy.
    void Settle();

    Signal<> AfterFrame;
    /// Before each picture, for what every picture must show, whichever journey takes it.
    Signal<> BeforeShot;

protected:
    [[noreturn]] static void Fail(Caller caller, std::string_view problem);
    bool TryUntil(const std::function<bool()>& condition, float withinSeconds);

private:
    std::vector<Ref<Node>> NodesOf(const Target& target) const;
    void Deliver(InputEvent event);

    float frameLength;
    TemporaryFolder ownFolder;
    std::vector<std::function<bool()>> outsideWork;
    std::optional<Engine> engine;
};
