#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

#include <cstdint>
#include <string>

/// The menu beside another player's world line: his profile, a reply to him, or a report of the line. A touch on
/// its backdrop closes it.
class ChatPopMgr : public Component, public PressListener {
public:
    /// The line that the menu belongs to.
    struct Line {
        std::int64_t PlayerId = 0;
        std::string Name;
        /// The words alone, as a report quotes them.
        std::string Str;
    };

    void ShowPop(Line line, const Ref<Node>& beside);
    void HidePop();
    void ForceHidePop();
    void ButtonOnclick(int index);
    void OnPress(const Pointer& pointer) override;

    bool IsShowPop = false;
    bool IsShowPopAnimaintion = false;

private:
    REFLECT(ChatPopMgr, Component, Fields(Pop), Actions(ButtonOnclick));

    Ref<Node> Pop;
    Line CurItem;
};
