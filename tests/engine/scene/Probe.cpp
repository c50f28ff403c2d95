/*
 * Writes each hook as one word, the node's name and the hook, in a journal that all probes share,
 * and steps frames of fixed length.
 */
#include "tests/engine/scene/Probe.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"

REGISTER(Probe);

void Probe::Note(std::string_view hook) {
    Journal.push_back(GetNode()->Name() + "." + std::string(hook));
}

void Probe::OnFrame() {
    Note("frame");
    if (EachFrame) {
        EachFrame();
    }
}

std::string SceneTest::TakeJournal() {
    // The exchange empties the journal, so the next call returns only what was noted since.
    return Join(std::exchange(Probe::Journal, {}), " ");
}

void SceneTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame::Run(Time::StepLength);
    }
}
