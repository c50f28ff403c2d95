/*
 * Declares the clan search, which keeps its filter bounds as numbers beside the labels that show
 * them.
 */
#pragma once

#include "engine/scene/Node.h"

class Button;
class FoldPanel;
class RecycledList;
class Text;
class TextInput;

/// The clan search: a name or tag, filters of members and trophies, the recommended list, and quick join.
class SearchMgr : public Component {
public:
    // It takes 100 steps to get from 0 to MostScore.
    static constexpr int ScoreStep = 500;
    static constexpr int MostScore = 50000;

    void SarchBtnOnclick();
    void RecommendSarchBtnOnclick();
    // toNext raises the bound by one step and false lowers it, here and in the next two.
    void ChangeMemberNumMinOnClick(bool toNext);
    void ChangeMemberNumMaxOnClick(bool toNext);
    void ChangeLeastCupOnClick(bool toNext);
    void ShowCondition();
    void Join();
    void InitList();

private:
    REFLECT(SearchMgr, Component,
            Fields(ConditionFold, MemberNumMin, MemberNumMax, LeastCup, MemberNumMinBtn1, MemberNumMinBtn2,
                   MemberNumMaxBtn1, MemberNumMaxBtn2, LeastCupBtn1, LeastCupBtn2, ListView, NameInput, QuickJoinBtn),
            Actions(SarchBtnOnclick, RecommendSarchBtnOnclick, ChangeMemberNumMinOnClick, ChangeMemberNumMaxOnClick,
                    ChangeLeastCupOnClick, ShowCondition, Join));

    void OnCreate() override;
    void OnEnable() override;
    // Passes recommend to the server call along with the text and the bounds.
    void Search(bool recommend);
    void CheckMemberNumBtnState();
    Task<> ISearch(bool recommend);
    Task<> IJoin();

    Ref<FoldPanel> ConditionFold;
    Ref<Text> MemberNumMin;
    Ref<Text> MemberNumMax;
    Ref<Text> LeastCup;
    // In each pair, the first button steps down and the second up; each is disabled at its end of
    // the range.
    Ref<Button> MemberNumMinBtn1;
    Ref<Button> MemberNumMinBtn2;
    Ref<Button> MemberNumMaxBtn1;
    Ref<Button> MemberNumMaxBtn2;
    Ref<Button> LeastCupBtn1;
    Ref<Button> LeastCupBtn2;
    Ref<RecycledList> ListView;
    Ref<TextInput> NameInput;
    Ref<Button> QuickJoinBtn;

    // Read from the clan settings in OnCreate, before the bounds are first shown.
    int MaxMember = 1;
    // The handlers keep leastMembers no greater than mostMembers, and both from 1 to MaxMember.
    int leastMembers = 1;
    int mostMembers = 1;
    int leastScore = 0;
};
