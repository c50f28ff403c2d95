/*
 * Checks the bridge between Lua scripts and the engine: nodes and components seen from Lua, the
 * sandbox, errors, modules, and Lua functions awaited as tasks. Most tests run text in one script
 * state and compare the result as plain text. Globals stay in that state between runs, and several
 * tests rely on this.
 */
#include "engine/script/Script.h"

#include "engine/core/tasks/TaskGroup.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "tests/support/ExpectedError.h"

#include <gtest/gtest.h>

class Lantern : public Component {
public:
    int Refuel(int litres) { return Oil += litres; }

    int Oil = 0;
    Ref<Node> Hook;

private:
    REFLECT(Lantern, Component, Fields(Oil), Optional(Hook), Actions(Refuel));
};

REGISTER(Lantern);

namespace {

class ScriptTest : public testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the scenes are cleared while the script,
    // unless a test reset it, still exists.
    void TearDown() override { Scenes::Clear(); }

    std::string Evaluate(std::string_view text) { return ToText(AsPlain(script->Run(text, "test").value())); }
    ScriptFunction Function(std::string_view text) {
        return std::get<ScriptFunction>(script->Run(text, "test").value());
    }

    // Optional so that a test can destroy the state while functions from it are still held.
    std::optional<Script> script{std::in_place};
};

// The function is held by value in the coroutine's frame; result must outlive the task.
Task<> IStore(ScriptFunction function, std::optional<ScriptValue>* result) {
    *result = co_await function.AsTask({Value(20)});
}

TEST_F(ScriptTest, ReachesNodesFieldsAndActions) {
    const Ref<Node> mast = Node::Create("Mast");
    EXPECT_EQ(Evaluate(R"(
        local mast = Scene.Find("Mast")
        lantern = Scene.Create("Lamp", mast):Add("Lantern")
        lantern.Oil, lantern.Hook, lantern.Node.LocalPosition = 2, mast, "0 9 0"
        assert(Scene.FindComponent("Lantern") == lantern and mast:Find("Flag") == nil)
        return lantern:Refuel(3))"),
              "5");
    EXPECT_EQ(mast->Find<Lantern>("Lamp")->Hook, mast);
    EXPECT_EQ(mast->Find("Lamp")->LocalPosition(), Vec3(0, 9, 0));

    // The method is kept in a global so that it can be called after its component is gone. Exists
    // is then false, and pcall catches the error and returns false as well.
    Evaluate("refuel = lantern.Refuel; lantern.Node:Destroy()");
    Frame::Run(0.02f);
    EXPECT_EQ(Evaluate("return lantern.Exists or pcall(refuel, lantern, 1)"), "false");
}

TEST_F(ScriptTest, HasNoWayOutOfItsSandbox) {
    // An or chain returns its first true value, so one reachable name would show up here; when all
    // are nil the text is empty.
    EXPECT_EQ(Evaluate("return io or os or debug or package or dofile or loadfile or string.dump or Host"), "");
    // The script asks for mode "b", yet the message names mode "t": the caller cannot choose to
    // load binary chunks. In Lua \27 is the escape character in decimal.
    EXPECT_EQ(Evaluate(R"(return select(2, load("\27Lua", "compiled", "b")))"),
              "attempt to load a binary chunk (mode is 't')");
    EXPECT_EQ(Evaluate("return getmetatable(Scene.Create('Node'))"), "Object");
    EXPECT_EQ(Evaluate("return load('return 1 + 1')()"), "2");
}

TEST_F(ScriptTest, AnErrorIsLoggedAndEndsOnlyItsRun) {
    const std::pair<std::string_view, std::string> faults[] = {
        {"return (", "bad:1:"},
        {"\x1bLua", "binary chunk"},
        {"error({})", "without a message"},
        {"Scene.Create('Mast'):Add('Kettle')", "no component 'Kettle'"},
        {"Scene.Create('Mast'):Add('Lantern').Oil = 'plenty'", "plenty"},
        {"Scene.Create('Mast').Height = 3", "no member 'Height'"},
        {"require('missing')", "module 'missing' not found"},
    };
    for (const auto& [text, problem] : faults) {
        const ExpectedError expected(problem);
        EXPECT_FALSE(script->Run(text, "bad"));
    }
    EXPECT_EQ(Evaluate("return 'still here'"), "still here");
}

// Each run of the module's text adds 1 to the global loads, so the final 1 shows that the second
// require reused the first result. The dotted name reaches FindModule unchanged.
TEST_F(ScriptTest, LoadsAModuleOnce) {
    script->FindModule = [](std::string_view name) {
        return fmt::format("loads = (loads or 0) + 1; return '{}'", name);
    };
    EXPECT_EQ(Evaluate("return require('ui.shop') .. require('ui.shop') .. loads"), "ui.shopui.shop1");
}

TEST_F(ScriptTest, AFunctionWaitsAsATaskAndOutlivesItsStateHarmlessly) {
    const ScriptFunction slow = Function("return function(n) coroutine.yield(); collectgarbage(); return n + 1 end");
    TaskGroup tasks;
    std::optional<ScriptValue> result;
    tasks.Start(IStore(slow, &result));
    // Collects garbage while the coroutine waits, which must not take the coroutine with it.
    script->Run("collectgarbage()", "test");
    EXPECT_FALSE(result);
    Frame::Run(0.02f);
    EXPECT_EQ(ToText(AsPlain(result.value())), "21");

    tasks.Start(IStore(slow, &result));
    script.reset();
    Frame::Run(0.02f);
    // result still held 21 when the second task began, so its being empty shows that the task did
    // finish and stored no value, instead of waiting forever.
    EXPECT_FALSE(result);
    EXPECT_FALSE(slow());
}

} // namespace
