#include "app/scripts/LuaMono.h"

#include "engine/scene/Register.h"
#include "engine/script/FunctionField.h"

REGISTER(LuaMono);

void LuaMono::OnDestroy() {
    DestroyEvent();
    ClearEvents();
}

void LuaMono::ClearEvents() {
    for (ScriptFunction* event : {&CreateEvent, &StartEvent, &FrameEvent, &StepEvent, &AfterFrameEvent, &DestroyEvent,
                                  &DisableEvent, &EnableEvent}) {
        *event = {};
    }
}
