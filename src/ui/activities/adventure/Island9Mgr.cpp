/*
 * Loops a snap of Part1 followed by flashes of Part2, all in the one task IAnim. DoChangeAnimState
 * can stop it in mid-round, so it resets the frames, the tilt and the visibility itself.
 */
#include "ui/activities/adventure/Island9Mgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "ui/widgets/FrameLoop.h"

REGISTER(Island9Mgr);

void Island9Mgr::OnStart() {
    OnChangeAnimState = [this](bool toPlay) { DoChangeAnimState(toPlay); };
}

void Island9Mgr::DoChangeAnimState(bool toPlay) {
    StopAllTasks();
    ShowFrame("Part1", Part1Spr, 0);
    Turn("Part1", 0);
    Part("Part2")->SetActive(false);
    ShowFrame("Part2", Part2Spr, 0);
    if (toPlay) {
        Start(IAnim());
    }
}

Task<> Island9Mgr::IAnim() {
    constexpr int Flashes = 4;
    while (true) {
        ShowFrame("Part1", Part1Spr, 1);
        Turn("Part1", -5);
        co_await Seconds(0.08f);
        Turn("Part1", 0);
        Part("Part2")->SetActive(true);
        // Two steps make one flash, so frames 0 and 1 alternate eight times over 2 s.
        for (int flash = 0; flash < 2 * Flashes; ++flash) {
            ShowFrame("Part2", Part2Spr, flash % 2);
            co_await Seconds(0.25f);
        }
        ShowFrame("Part1", Part1Spr, 0);
        Part("Part2")->SetActive(false);
        co_await Seconds(1);
    }
}
