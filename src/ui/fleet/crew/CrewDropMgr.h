#pragma once

#include "ui/common/BaseDialog.h"

#include <set>

/// What a recruit of one currency can bring: the chance of each level, single and five at a time, and every card of
/// those levels.
class CrewDropMgr : public BaseDialog {
public:
    /// 1 or 2 for gold, 3 or 4 for gems.
    void Init(int type);

private:
    REFLECT(CrewDropMgr, BaseDialog, Fields(RateItem, RateItem2, Item, Content));

    /// Fills the rows of one list, and adds its levels to those shown.
    void ShowRates(const Ref<Node>& row, const google::protobuf::RepeatedField<float>& shares, std::set<int>& levels);

    Ref<Node> RateItem;
    Ref<Node> RateItem2;
    Ref<Node> Item;
    Ref<Node> Content;
};
