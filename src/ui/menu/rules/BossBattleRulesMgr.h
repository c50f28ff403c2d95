#pragma once

#include "ui/common/BaseDialog.h"

class Text;

/// The clan boss's rules, with the rewards of one of its levels.
class BossBattleRulesMgr : public BaseDialog {
public:
    void Init(int lv);

private:
    REFLECT(BossBattleRulesMgr, BaseDialog, Fields(Item, KillReward));

    /// Hidden, and copied for each bracket of ranks.
    Ref<Node> Item;
    Ref<Text> KillReward;
};
