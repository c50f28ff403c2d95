/*
 * Declares the offers and panels of a chain of currencies: money buys tokens, tokens buy diamonds,
 * and diamonds buy gold. A panel builds its offers when it is created, and a tap on an offer runs
 * that offer's Buy. The fields named in REFLECT are set up outside these classes, while the rows,
 * product id and item lists are filled by Init.
 */
#pragma once

#include "config/Row.h"
#include "config/config.pb.h"
#include "engine/scene/Node.h"
#include "ui/widgets/PaidOutcome.h"

#include <vector>

class Image;
class LanguageLabel;
class PaidAction;
class Sprite;
class Text;

/// A pack of tokens for money. A pack never bought before says that its first purchase gives its count twice.
class TokenItemUI : public Component {
public:
    void Init(int id, bool isOff);
    // Public because the panel calls it on each of its offers after a sale.
    void CheckDouble();
    void Buy();
    void BuyDiamondSucceess();

private:
    REFLECT(TokenItemUI, Component, Fields(Icon, CostValue, Sprs, Name, Btn, ExtraBg, ExtraLabel, ExtraNum),
            Actions(Buy));

    // Fetches the token balance after a payment, then ends the pack's doubling if it still had it.
    Task<> IRefreshToken();

    Ref<Image> Icon;
    Ref<Text> CostValue;
    std::vector<Shared<Sprite>> Sprs;
    Ref<LanguageLabel> Name;
    Ref<Node> Btn;
    // Hidden when the pack is neither doubled nor has a bonus.
    Ref<Node> ExtraBg;
    Ref<LanguageLabel> ExtraLabel;
    Ref<Text> ExtraNum;
    // Set by Init and read without a check by CheckDouble and Buy.
    Row<Config::token_shop> Rd;
    // What Buy passes to the billing mediator, copied from the row.
    std::string ProductId;
};

/// Diamonds for tokens.
class DiamondItemUI : public Component {
public:
    void Init(int id, bool isOff);
    void Buy();

private:
    REFLECT(DiamondItemUI, Component, Fields(Icon, Num, CostValue, Sprs, Name, Btn, Paid), Actions(Buy));

    // The request that Buy gives to Paid, sent for the kept row's id.
    Task<PaidOutcome> IBuy();

    Ref<Image> Icon;
    Ref<Text> Num;
    Ref<Text> CostValue;
    std::vector<Shared<Sprite>> Sprs;
    Ref<LanguageLabel> Name;
    Ref<Node> Btn;
    Ref<PaidAction> Paid;
    Row<Config::exchange_diamond> Rd;
};

/// Gold for diamonds.
class GoldItemUI : public Component {
public:
    void Init(const Row<Config::exchange_shop>& rd, bool isOff);
    void Buy();

private:
    REFLECT(GoldItemUI, Component, Fields(Icon, Num, OffBg, CostValue, Sprs, Name, Paid), Actions(Buy));

    Task<PaidOutcome> IBuy();

    Ref<Image> Icon;
    Ref<Text> Num;
    // Shown just when Init is told that the offer is off.
    Ref<Node> OffBg;
    Ref<Text> CostValue;
    std::vector<Shared<Sprite>> Sprs;
    Ref<LanguageLabel> Name;
    Ref<PaidAction> Paid;
    Row<Config::exchange_shop> Rd;
};

/// The shop's panels of the three currencies: each lays out one offer for each row of its table, in table order.
class TokenPanelUI : public Component {
public:
    void Init();
    void CheckDouble();

private:
    REFLECT(TokenPanelUI, Component, Fields(TokenItem, Grid));

    void OnCreate() override { Init(); }

    Ref<Node> TokenItem;
    Ref<Node> Grid;
    // Kept so that CheckDouble can reach the offers after Init.
    std::vector<Ref<TokenItemUI>> Items;
};

class DiamondPanelUI : public Component {
public:
    void Init();

private:
    REFLECT(DiamondPanelUI, Component, Fields(DiamondItem, Grid));

    void OnCreate() override { Init(); }

    Ref<Node> DiamondItem;
    Ref<Node> Grid;
    std::vector<Ref<DiamondItemUI>> Items;
};

class GoldPanelUI : public Component {
public:
    void Init();

private:
    REFLECT(GoldPanelUI, Component, Fields(GoldItem, Grid));

    void OnCreate() override { Init(); }

    Ref<Node> GoldItem;
    Ref<Node> Grid;
};
