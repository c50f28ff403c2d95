/*
 * Runs the slider shared by the clan exchanges: each change of its value goes to the derived
 * dialog's ShowAmountOf, and a confirmed amount passes MayExchange before IExchange starts.
 */
#include "ui/clan/economy/ClanExchangeDialog.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/widgets/SliderUI.h"

#include <limits>

REGISTER(ClanExchangeDialog);

void ClanExchangeDialog::ShowRange(std::int64_t most) {
    // Even when the caller's most is 0 the slider offers 1, so it is MayExchange that has to turn
    // down an amount the player cannot pay.
    const std::int64_t top = std::clamp<std::int64_t>(most, 1, std::numeric_limits<int>::max());
    Slider->Init(1, static_cast<float>(top), 1);
    ShowAmountOf(1);
}

int ClanExchangeDialog::Amount() const {
    return static_cast<int>(Slider->GetValue());
}

void ClanExchangeDialog::ShowAmount(std::int64_t got, std::int64_t cost) {
    Num->SetText(std::to_string(got));
    Cost->SetText(std::to_string(cost));
}

void ClanExchangeDialog::ChangeNum(float value) {
    ShowAmountOf(static_cast<int>(value));
}

void ClanExchangeDialog::ChangeNumValue(bool add) {
    Audio::Play(SoundMgr::ButtonOn);
    Slider->SetValue(static_cast<float>(Amount() + (add ? 1 : -1)));
}

void ClanExchangeDialog::Exchange() {
    if (MayExchange(Amount())) {
        Start(IExchange(Amount()));
    }
}
