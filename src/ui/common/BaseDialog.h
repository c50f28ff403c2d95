#pragma once

#include "assets/SoundMgr.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

class AlphaGroup;

/// What every modal dialog shares: its opening and closing animations, and the back key.
///
/// Its node has the backdrop's Image, an AlphaGroup and the child "Bg", as a <Dialog> does. A subclass that overrides
/// OnStart or OnFrame calls these.
class BaseDialog : public Component {
public:
    void SetPreUI(const Ref<Node>& preUI) { PreUI = preUI; }
    /// What this dialog hides behind it once it is open.
    const Ref<Node>& GetPreUI() const { return PreUI; }
    /// Whether its closing animation has begun: it goes, and nothing opened now stands over it.
    bool IsClosing() const { return Closing; }

    /// Plays the opening animation, as OnStart does by itself.
    void Show();
    /// Is ignored while an animation runs. The empty name plays no sound.
    void CloseAnim(std::string_view closeSound = SoundMgr::ButtonOff);
    /// The action of the close button, unless a subclass has one of this name.
    void Close() { CloseAnim(); }

    bool Animationing = false;
    /// Whether the back key closes it.
    bool CanClose = true;
    bool PlayAnimation = true;
    Callback<> AnimationEndCallBack;

    void OnStart() override;
    void OnFrame() override;

protected:
    Ref<Node> Bg;
    Ref<AlphaGroup> CG;
    /// Something behind the dialog that is hidden while this is fully open.
    Ref<Node> PreUI;

private:
    REFLECT(BaseDialog, Component, Fields(CanClose, PlayAnimation), Actions(Close, CloseAnim));

    void FindParts();
    void SetAnimationing(bool running);
    void OnOpened();
    void OnClosed();

    bool Closing = false;
};
