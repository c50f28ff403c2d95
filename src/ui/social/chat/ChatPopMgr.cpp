/*
 * Opens and closes the small menu beside a chat line and carries out the choice made there.
 * ShowPop stores the line in CurItem, which ButtonOnclick reads later. Two flags guard the
 * scaling: IsShowPopAnimaintion blocks both ways while a tween runs, and IsShowPop changes only
 * when it ends, so a second tap in between is ignored.
 */
#include "ui/social/chat/ChatPopMgr.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "ui/menu/profile/PlayerInfoSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/chat/ChatMgr.h"
#include "ui/social/chat/ChatReportMgr.h"

REGISTER(ChatPopMgr);

namespace {

constexpr float PopSeconds = 0.15f;
constexpr int Reply = 1;
constexpr int Report = 2;

} // namespace

void ChatPopMgr::ShowPop(Line line, const Ref<Node>& beside) {
    if (IsShowPop || IsShowPopAnimaintion) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    IsShowPopAnimaintion = true;
    CurItem = std::move(line);
    GetNode()->SetActive(true);
    const Ref<Rect> pop = Pop->Get<Rect>();
    Vec3 place = pop->WorldPosition();
    // Only the height follows the tapped line; the menu keeps its own column.
    place.y = beside->Get<Rect>()->WorldPosition().y;
    pop->SetWorldPosition(place);
    Pop->SetLocalScale(0);
    Tween::Scale(Pop, 1, PopSeconds).OnComplete(this, [this] {
        IsShowPopAnimaintion = false;
        IsShowPop = true;
    });
}

void ChatPopMgr::HidePop() {
    if (IsShowPopAnimaintion || !IsShowPop) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOff);
    IsShowPopAnimaintion = true;
    Tween::Scale(Pop, 0, PopSeconds).OnComplete(this, [this] {
        IsShowPopAnimaintion = false;
        IsShowPop = false;
        GetNode()->SetActive(false);
    });
}

// Closes at once and without a sound, from whatever state. The running tween is killed first, and
// the flags and the node are then set here to what HidePop leaves to its tween's end.
void ChatPopMgr::ForceHidePop() {
    Tween::KillOf(Pop);
    IsShowPopAnimaintion = false;
    Pop->SetLocalScale(0);
    IsShowPop = false;
    GetNode()->SetActive(false);
}

void ChatPopMgr::OnPress(const Pointer&) {
    HidePop();
}

void ChatPopMgr::ButtonOnclick(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    const Line line = CurItem;
    if (index == Report) {
        if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("ChatReportDialog")) {
            dialog->Get<ChatReportMgr>()->SetPlayId(line.PlayerId, line.Str);
        }
        HidePop();
    } else if (index == Reply) {
        if (ChatMgr::Ins) {
            ChatMgr::Ins->Replay(line.Name);
        }
        HidePop();
    } else {
        // An index that is neither a reply nor a report opens the profile.
        PlayerInfoSceneMgr::Open(line.PlayerId);
        HidePop();
    }
}
