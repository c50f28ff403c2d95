#pragma once

#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"

class Sprite;
class Text;
struct MyCaptain;
struct MyShip;

/// Sells the parts that a ship at its top grade, or a captain at his top level, no longer needs: a row for each kind
/// held, and what they bring in tokens.
class SellPartsMgr : public BaseDialog {
public:
    void Init(const MyShip& ship);
    void Init(const MyCaptain& captain);
    void Sell();

private:
    REFLECT(SellPartsMgr, BaseDialog, Fields(Item, GetTokenValue), Actions(Sell));

    void AddRow(const Shared<Sprite>& icon, const Shared<Sprite>& background, std::string_view name, int count);
    Task<> ISell();

    Ref<Node> Item;
    Ref<Text> GetTokenValue;
    int ShipId = 0;
    int CaptainId = 0;
    int rows = 0;
    TaskHandle selling;
};
