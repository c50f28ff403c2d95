#pragma once

#include "ui/common/BaseDialog.h"

class RecycledList;
class Text;

/// The new player's score: a tier of `new_player_score` for each best score reached, claimed in order while the
/// activity lasts.
class NewPlayerScoreMgr : public Component {
public:
    static inline Ref<NewPlayerScoreMgr> Ins;

    void Init();
    void Refresh();
    /// Scrolls to the next tier to claim; run each time the panel is shown.
    void ToCurIndex();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    REFLECT(NewPlayerScoreMgr, Component, Fields(ListView, RemainingTime));

    Task<> IToIndex();

    Ref<RecycledList> ListView;
    Ref<Text> RemainingTime;
};
