/*
 * Shows a rewarded advert through callbacks on the shared ADMorvane instance. The task itself
 * waits only for the server's ids; whether the advert loads and is watched is told through the
 * callbacks, so the end of the task does not mean a reward.
 */
#include "ui/widgets/RewardedAdvert.h"

#include "net/MainClient.h"
#include "platform/adverts/ADMorvane.h"
#include "ui/common/LoadingUI.h"
#include "ui/common/MenuServices.h"

namespace RewardedAdvert {

Task<> IShow(Msg::GetChestAdChannelR::AdPos position, Callback<> onReward) {
    LoadingUI::Find()->Show(true);
    const auto channel = co_await MainClient::Ins->GetChestAdChannel(position);
    const Ref<ADMorvane> adverts = ADMorvane::Instance();
    adverts->CompleteCallback = {adverts, [onReward] {
                                     ADMorvane::Instance()->CompleteCallback = nullptr;
                                     onReward();
                                 }};
    // Set before LoadAd, so that its answer finds the callback in place. It takes down the overlay
    // on success and failure alike; the tip needs a failed load and a current menu.
    adverts->LoadCallback = {adverts, [](bool loaded) {
                                 ADMorvane::Instance()->LoadCallback = nullptr;
                                 LoadingUI::Find()->Show(false);
                                 MenuServices* menu = MenuServices::Current();
                                 if (!loaded && menu) {
                                     menu->ShowTips("[[ad_loading_tips]]");
                                 }
                             }};
    adverts->LoadAd(channel.appid(), channel.adposid());
}

} // namespace RewardedAdvert
