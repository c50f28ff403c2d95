#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

#include <vector>

class CardMgr;
class ClipPlayer;

/// The menu's chest-opening view: the chest that `CardResourceMgr` loaded, its cards one a tap in the middle, then
/// all of them together, and a last tap that hands the menu back. It starts whenever the view is shown.
class OpenBoxSceneMgr : public Component, public PressListener {
public:
    static inline Ref<OpenBoxSceneMgr> Ins;

    /// Places the card that `Num` counts to, alone in the middle, in front of those before it.
    void ResetCard();
    /// Turns in card `num`, from 0.
    Task<> ICardRotationAnim(int num);

    void OnPress(const Pointer& pointer) override;

    /// Where card `index` of `count`, from 0, lies in the summary: three to a row, centred.
    static Vec3 SummaryPlace(int index, int count);

    /// How many cards have been shown, from 1; one more than the cards while the summary stands.
    int Num = 1;
    int CardNum = 0;
    std::vector<Ref<CardMgr>> Cards;

private:
    REFLECT(OpenBoxSceneMgr, Component, Fields(Pos, CardP, Shadow, AllCardPanel));

    void OnCreate() override;
    void OnEnable() override;

    Ref<Node> ModelOf(int cardIndex) const;
    void NextCard();
    void ShowSummary();
    void End();

    Ref<Node> Pos;
    Ref<Node> CardP;
    Ref<Node> Shadow;
    Ref<Node> AllCardPanel;
    Ref<Node> Fx1;
    Ref<Node> Box;
    Ref<ClipPlayer> BoxAnim;
    std::vector<Ref<Node>> holders;
};
