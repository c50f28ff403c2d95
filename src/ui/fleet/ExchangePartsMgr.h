#pragma once

#include "ui/common/BaseDialog.h"

class Text;

/// The exchange: the built ships below their top grade, or the hired captains below their top level, with the parts
/// that tokens can buy for each.
class ExchangePartsMgr : public BaseDialog {
public:
    static inline Ref<ExchangePartsMgr> Ins;

    /// Every row and the balance, anew.
    void Refresh();

    bool ForCaptains = false;

private:
    REFLECT(ExchangePartsMgr, BaseDialog, Fields(ForCaptains, Content, Item, Tips, TokenValue));

    void OnCreate() override;
    void BuildShips();
    void BuildCaptains();
    Ref<Node> AddItem(int id, const std::string& name);

    Ref<Node> Content;
    Ref<Node> Item;
    Ref<Node> Tips;
    Ref<Text> TokenValue;
    std::vector<Ref<Node>> items;
    std::vector<int> itemIds;
};
