#pragma once

#include "engine/core/Callback.h"
#include "engine/core/tasks/Task.h"
#include "protocol/msg.pb.h"

/// A rewarded advert of one position in the menu: asks the server for its ids, loads it under the loading overlay,
/// toasts "[[ad_loading_tips]]" when it cannot be loaded, and runs `onReward` once it was watched to its reward. An
/// advert closed early runs nothing. The chest dialogs and the gift chests use it.
namespace RewardedAdvert {

Task<> IShow(Msg::GetChestAdChannelR::AdPos position, Callback<> onReward);

} // namespace RewardedAdvert
