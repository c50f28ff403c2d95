/*
 * Draws the points that `HuSongPath::OnCreate` has sampled, and slides the line's texture a little
 * each frame.
 */
#include "battle/modes/escort/HuSongPathLine.h"

#include "battle/modes/escort/Escort.h"
#include "battle/modes/escort/HuSongPath.h"
#include "engine/core/time/Time.h"
#include "engine/render/Material.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Register.h"

REGISTER(HuSongPathLine);

void HuSongPathLine::OnStart() {
    Line->Points = HuSongPath::Ins->RenderWayPoints;
    TintFor(Escort::Escorts);
}

void HuSongPathLine::OnAfterFrame() {
    // Wrapping at 1 keeps the offset small however long the clock runs.
    Line->OwnMaterial()->SetTextureOffset({Wrap(-Time::Now() * ScrollSpeed, 1), 0});
}
