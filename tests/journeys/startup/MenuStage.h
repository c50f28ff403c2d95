#pragma once

#include "assets/Resources.h"
#include "data/Presence.h"
#include "engine/ui/Canvas.h"
#include "tests/rig/game/GameRig.h"
#include "ui/menu/root/MenuMgr.h"

/// Logs in, and notes what the menu is asked to show.
class MenuStage : public Object {
public:
    explicit MenuStage(GameRig& rig) : rig(rig) {
        rig.EnterMenu();
        canvas = Node::Create("Stage")->Add<Canvas>();
        canvas->Order = std::numeric_limits<short>::max();
        Presence::Menu.Enter(&*canvas);
        Presence::Menu.ShowLoading.Join(this, [this](bool isShown) { IsLoading = isShown; });
        Presence::Menu.ShowTips.Join(this, [this](const std::string& text) { Shown.push_back(text); });
        for (auto* prompt : {&Presence::Menu.Prompt, &Presence::Menu.Confirm}) {
            prompt->Clear();
            prompt->Join(this, [this](const std::string& text, Callback<> onYes) {
                Shown.push_back(text);
                Yes = std::move(onYes);
            });
        }
    }

    /// Opens a template over everything.
    Ref<Node> Open(std::string_view path) const { return Resources::Load(path)->Instantiate(canvas->GetNode()); }
    /// Shows a dialog of the menu as the game does: on its dialog layer, in its place.
    static Ref<Node> Show(std::string_view name) { return MenuMgr::Ins->ShowDialog(name); }

    /// The texts of the toasts and prompts since the last call, once the server has had time to answer.
    std::vector<std::string> Told() {
        rig.RunFor(0.2f);
        return std::exchange(Shown, {});
    }

    bool IsLoading = false;
    Callback<> Yes;

private:
    GameRig& rig;
    Ref<Canvas> canvas;
    std::vector<std::string> Shown;
};
