/*
 * Chooses the signal picture by counting the limits that the ping keeps to.
 */
#include "ui/battle/hud/WifiUI.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/PVPClient.h"

REGISTER(WifiUI);

void WifiUI::OnFrame() {
    const int ping = PVPClient::Ins ? PVPClient::Ins->Ping : 0;
    const auto limitsKept =
        std::ranges::count_if(std::array{WifiBad, WifiSoSo, WifiGood}, [ping](int limit) { return ping <= limit; });
    // The count runs from 0 to 3, so four pictures are needed. With the default limits a ping of
    // 100 gives 2; without a client the ping is 0 and gives 3.
    Icon->SetSprite(WifiSprs.at(limitsKept));
    DelayText->SetText(std::to_string(ping));
}

void WifiUI::OnPress(const Pointer&) {
    DelayText->GetNode()->SetActive(!DelayText->GetNode()->Active());
}
