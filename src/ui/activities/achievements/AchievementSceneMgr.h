#pragma once

#include "ui/common/BaseDialog.h"

class RecycledList;
class Text;

/// The player's achievements, each a ladder of targets whose stars are claimed one by one for gems.
class AchievementSceneMgr : public BaseDialog {
public:
    static inline Ref<AchievementSceneMgr> Ins;

    void SetAchiProgress();
    void InitList();
    void Resort();
    static int GetProgress(const Msg::Achievement& ach);
    void Close() { CloseAnim(SoundMgr::ButtonOff); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// In display order, which a claim does not change.
    std::vector<Msg::Achievement> Achs;

private:
    REFLECT(AchievementSceneMgr, BaseDialog, Fields(AchiProgreeText, ListView), Actions(Close));

    Ref<Text> AchiProgreeText;
    Ref<RecycledList> ListView;
};
