#include "app/scripts/LuaMonoUI.h"

#include "engine/scene/Register.h"
#include "engine/script/FunctionField.h"

REGISTER(LuaMonoUI);

void LuaMonoUI::ClearEvents() {
    LuaMono::ClearEvents();
    for (ScriptFunction* event : {&DragEvent, &PressEvent, &ReleaseEvent, &ClickEvent}) {
        *event = {};
    }
}

void LuaMonoUI::Pass(const ScriptFunction& event, const Pointer& pointer) {
    event({ScriptTable{{{"Id", Value(pointer.Id)},
                        {"X", Value(pointer.Position.x)},
                        {"Y", Value(pointer.Position.y)},
                        {"DeltaX", Value(pointer.Delta.x)},
                        {"DeltaY", Value(pointer.Delta.y)}}}});
}
