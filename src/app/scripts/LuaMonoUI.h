#pragma once

#include "app/scripts/LuaMono.h"
#include "engine/ui/input/Pointer.h"

/// A `LuaMono` that also passes on the touches of its rectangle, each as a table of Id, X, Y, DeltaX and DeltaY.
class LuaMonoUI : public LuaMono, public PressListener, public DragListener {
public:
    ScriptFunction DragEvent;
    ScriptFunction PressEvent;
    ScriptFunction ReleaseEvent;
    ScriptFunction ClickEvent;

    bool TakesDrag(const Pointer&) const override { return static_cast<bool>(DragEvent); }
    void OnDrag(const Pointer& pointer) override { Pass(DragEvent, pointer); }
    void OnPress(const Pointer& pointer) override { Pass(PressEvent, pointer); }
    void OnRelease(const Pointer& pointer) override { Pass(ReleaseEvent, pointer); }
    void OnTap(const Pointer& pointer) override { Pass(ClickEvent, pointer); }

protected:
    void ClearEvents() override;

private:
    REFLECT(LuaMonoUI, LuaMono, Fields(DragEvent, PressEvent, ReleaseEvent, ClickEvent));

    static void Pass(const ScriptFunction& event, const Pointer& pointer);
};
