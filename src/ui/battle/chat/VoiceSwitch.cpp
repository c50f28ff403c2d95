/*
 * Translates a panel entry into a voice state, and draws a state on the button and on the panel's
 * marks.
 */
#include "ui/battle/chat/VoiceSwitch.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(VoiceSwitch);

// The panel's order is not the enum's: entry 1 is All (2), entry 3 is Off (0), and any other index
// gives Team (1).
VoiceSwitch::State VoiceSwitch::OfOption(int index) {
    switch (index) {
    case 1:
        return All;
    case 3:
        return Off;
    default:
        return Team;
    }
}

void VoiceSwitch::Show(int state) {
    Icon->SetSprite(state == Off ? OffSpr : OnSpr);
    Caption->GetNode()->SetActive(state != Off);
    Caption->UpdateValue(state == All ? "[[battle_mc_all]]" : "[[battle_mc_team]]");
    // The marks follow the enum, so All lights the one at index 2.
    for (int each = 0; each < std::ssize(SelectIcons); ++each) {
        SelectIcons[each]->SetActive(each == state);
    }
}
