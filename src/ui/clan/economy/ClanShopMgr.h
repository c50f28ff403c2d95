#pragma once

#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

class ClanShopItemUI;
class Text;

/// The clan's shop: goods for the member's clan tokens, a stock that renews each day, and a reset by hand that a
/// deputy or the leader pays from the clan's fund.
class ClanShopMgr : public BaseDialog {
public:
    static inline Ref<ClanShopMgr> Ins;

    /// Fetches the shop under the overlay and opens it.
    static Task<> IOpen();

    void Init(const Msg::ClanShopA& answer);
    void RefreshToken();
    void Refresh();
    void SureRefresh();

    /// Purchases and resets under way; the renewal waits for them, so that it never rebuilds a tile whose answer is
    /// still to come.
    int Busy = 0;

private:
    REFLECT(ClanShopMgr, BaseDialog, Fields(TokenValue, RemainingTime, Item, Content, ResetCost, ResetGroup),
            Actions(Refresh));

    void OnCreate() override;
    void OnEnable() override;
    Task<> IRemainig();
    Task<> IRefresh();

    Ref<Text> TokenValue;
    Ref<Text> RemainingTime;
    Ref<Node> Item;
    Ref<Node> Content;
    Ref<Text> ResetCost;
    Ref<Node> ResetGroup;
    std::vector<Ref<ClanShopItemUI>> ItemUIs;
    DateTime RefreshTime;
};
