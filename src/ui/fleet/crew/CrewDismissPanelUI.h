#pragma once

#include "engine/scene/Node.h"

class Button;
class RecycledList;
class Text;

/// Every kind of crew card, filtered by what it improves and by level, with the copies owned and the crew tokens held:
/// a card opens its dialog, where a copy is dismissed for tokens, and a batch dismisses what the forms do not need.
class CrewDismissPanelUI : public Component {
public:
    static inline Ref<CrewDismissPanelUI> Ins;

    void InitList();
    void ChangeType(int type, bool needRefreshList);
    void ChangeLv(int lv, bool needRefreshList);
    void TypeBtnOnclick(int type);
    void LvBtnOnclick(int lv);
    void BatchDismiss();
    void RefreshToken();
    void CardChangeNum();

    /// Shows what a dismissal brought; when it closes, the balance here counts up to the new one.
    static void ShowTokenGain(int tokens);

    std::vector<int> Ids;
    int CurType = 0;
    int CurLv = 0;

private:
    REFLECT(CrewDismissPanelUI, Component, Fields(ListView, TypeBtns, LvBtns, UnSelectedTextColor, CrewTokenText),
            Actions(TypeBtnOnclick, LvBtnOnclick, BatchDismiss));

    void OnCreate() override;
    void OnEnable() override;
    static void Choose(const std::vector<Ref<Button>>& buttons, int from, int to, const Color* unselected);

    Ref<RecycledList> ListView;
    std::vector<Ref<Button>> TypeBtns;
    std::vector<Ref<Button>> LvBtns;
    Color UnSelectedTextColor;
    Ref<Text> CrewTokenText;
};
