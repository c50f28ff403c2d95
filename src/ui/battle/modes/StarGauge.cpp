/*
 * Shows a team's total and spreads it over the bar's segments, or shows the full mark in their
 * place once the total reaches what is needed.
 */
#include "ui/battle/modes/StarGauge.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

REGISTER(StarGauge);

namespace {

constexpr float SegmentWidth = 40;

} // namespace

void StarGauge::CheckProgress(int num, int teamFull) {
    HoldTxt->SetText(std::to_string(num));
    HoldFullP->SetActive(num >= teamFull);
    // Measured in segments: 5 of 8 stars on a bar of four give 2.5, so two segments are 40 wide,
    // the third 20, and the fourth is hidden.
    float segmentsLeft = SafeDivide(static_cast<float>(num) * HoldPList.size(), teamFull);
    for (const Ref<Rect>& segment : HoldPList) {
        segment->GetNode()->SetActive(num < teamFull && segmentsLeft > 0);
        segment->SetWidth(SegmentWidth * Clamp01(segmentsLeft));
        segmentsLeft -= 1;
    }
}
