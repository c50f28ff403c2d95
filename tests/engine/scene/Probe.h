/*
 * Gives scene tests a component that records the hooks it receives, and a fixture that reads the
 * record and runs frames. Each probe appends to one static journal, so the order of hooks across
 * nodes can be compared as a single string.
 */
#pragma once

#include "engine/scene/ActionCall.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

/// Writes its hooks into a journal, and runs whatever a test hands it.
class Probe : public Component {
public:
    static inline std::vector<std::string> Journal;

    void Add(int amount) { Number += amount; }
    void Note(std::string_view hook);

    std::function<void()> EachFrame;
    int Number = 0;
    Ref<Probe> Partner;
    std::vector<Ref<Node>> Items;
    ActionCall Click;

private:
    REFLECT(Probe, Component, Fields(Number, Items, Click), Optional(Partner), Actions(Add));

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override;
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note(Scenes::IsLeaving() ? "leave" : "destroy"); }
};

class SceneTest : public testing::Test {
protected:
    // The scenes go first, because destroying their probes still writes to the journal, which must
    // be empty for the next test.
    ~SceneTest() override {
        Scenes::Clear();
        Probe::Journal.clear();
    }

    static std::string TakeJournal();
    static void RunFrames(int count);
};
