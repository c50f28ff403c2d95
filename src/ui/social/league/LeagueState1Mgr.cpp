#include "ui/social/league/LeagueState1Mgr.h"

#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/social/league/LeagueLook.h"

REGISTER(LeagueState1Mgr);

namespace {

/// The first of the waters asks for no score.
constexpr int FirstLevelShown = 2;

} // namespace

void LeagueState1Mgr::OnEnable() {
    for (int i = 0; i < std::ssize(ScoreTexts); ++i) {
        ScoreTexts[i]->SetText(LeagueLook::ThresholdText(i + FirstLevelShown));
    }
}
