#pragma once

#include "config/Row.h"
#include "engine/scene/Node.h"
#include "ui/widgets/PaidOutcome.h"

class Button;
class LanguageLabel;
class PaidAction;
class Text;

/// The chosen skin: its name, bonuses and where it comes from, with the button that wears it, buys it with tokens,
/// exchanges it for skin tokens or leads to the battle pass.
class ShipSkinDetailUI : public Component {
public:
    /// Null is the default look.
    void Init(const Row<Config::ship_skin>& rd, int shipId, int type);
    void RefreshToken();
    void BtnCallback();
    void Buy();
    void ConfirmBuy();
    void Exchange();

    int SkinType = 1;
    int ShipId = 0;
    Row<Config::ship_skin> Rd;

private:
    REFLECT(ShipSkinDetailUI, Component,
            Fields(Name, ContentText, FromText, MainBtn, BtnText, UsingBg, BuyBtn, TokenBtn, Cost, Cost2, SkinToken,
                   Paid),
            Actions(BtnCallback, Buy, Exchange));

    Task<> IEquip();
    void OnBuyRefused(const PaidOutcome& outcome);
    Task<PaidOutcome> IBuy();
    Task<PaidOutcome> IExchange();
    void OnExchangeRefused(const PaidOutcome& outcome);
    void OnObtained();
    void ShowDefault(int equipped);

    Ref<LanguageLabel> Name;
    Ref<Text> ContentText;
    Ref<LanguageLabel> FromText;
    Ref<Button> MainBtn;
    Ref<LanguageLabel> BtnText;
    Ref<Node> UsingBg;
    Ref<Node> BuyBtn;
    Ref<Button> TokenBtn;
    Ref<Text> Cost;
    Ref<Text> Cost2;
    Ref<Text> SkinToken;
    Ref<PaidAction> Paid;
    TaskHandle equipping;
};
