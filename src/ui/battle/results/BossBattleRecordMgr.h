#pragma once

#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

class LanguageLabel;
class Text;

/// Ends a battle against the clan's boss: the damage dealt, the player's rank and his gold.
class BossBattleRecordMgr : public BaseDialog {
public:
    void Init(const Msg::GetChallengeBossRecordA& record, int damage);
    void Ok();

private:
    REFLECT(BossBattleRecordMgr, BaseDialog, Fields(DamageText, TotalDamageText, RankText, RewardText), Actions(Ok));

    Ref<Text> DamageText;
    Ref<Text> TotalDamageText;
    Ref<LanguageLabel> RankText;
    Ref<Text> RewardText;
};
