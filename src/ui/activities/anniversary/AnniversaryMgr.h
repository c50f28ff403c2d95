#pragma once

#include "engine/scene/Node.h"

class LanguageLabel;
class RecycledList;
class Text;

/// The anniversary exchange: tokens that battles bring, traded for the rewards of `sp_active`, each a limited number
/// of times.
class AnniversaryMgr : public Component {
public:
    static inline Ref<AnniversaryMgr> Ins;

    void Refresh();

    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECT(AnniversaryMgr, Component, Fields(Des, TimeLabel, TokenNum, ListView));

    Ref<LanguageLabel> Des;
    Ref<LanguageLabel> TimeLabel;
    Ref<Text> TokenNum;
    Ref<RecycledList> ListView;
};
