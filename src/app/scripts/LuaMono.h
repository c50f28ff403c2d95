#pragma once

#include "engine/scene/Component.h"
#include "engine/script/ScriptValue.h"

/// Passes the engine's hooks on to the functions that a script has put in its fields.
class LuaMono : public Component {
public:
    ScriptFunction CreateEvent;
    ScriptFunction StartEvent;
    ScriptFunction FrameEvent;
    ScriptFunction StepEvent;
    ScriptFunction AfterFrameEvent;
    ScriptFunction DestroyEvent;
    ScriptFunction DisableEvent;
    ScriptFunction EnableEvent;

    void OnCreate() override { CreateEvent(); }
    void OnStart() override { StartEvent(); }
    void OnFrame() override { FrameEvent(); }
    void OnStep() override { StepEvent(); }
    void OnAfterFrame() override { AfterFrameEvent(); }
    void OnDisable() override { DisableEvent(); }
    void OnEnable() override { EnableEvent(); }
    /// Lets go of the script's functions, so that what they hold can be collected.
    void OnDestroy() override;

protected:
    virtual void ClearEvents();

private:
    REFLECT(LuaMono, Component,
            Fields(CreateEvent, StartEvent, FrameEvent, StepEvent, AfterFrameEvent, DestroyEvent, DisableEvent,
                   EnableEvent));
};
