#pragma once

#include "ui/common/BaseDialog.h"

class Text;

/// The season shop: items bought with season tokens, each a number of times a season, with the balance and the time
/// to the season's end, at which the counts start afresh.
class SeasonShopMgr : public BaseDialog {
public:
    static inline Ref<SeasonShopMgr> Ins;

    void Init();
    void RefreshToken();
    /// A new season: every item's count starts afresh.
    void Refresh();

private:
    REFLECT(SeasonShopMgr, BaseDialog, Fields(TokenValue, RemainingTime, Content, Item));

    void OnCreate() override;
    void OnEnable() override;
    Task<> IRemainig();

    Ref<Text> TokenValue;
    Ref<Text> RemainingTime;
    Ref<Node> Content;
    Ref<Node> Item;
    TaskHandle RemainingC;
};
