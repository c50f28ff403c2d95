#pragma once

#include "ui/battle/results/scoreboard/Scoreboard.h"

class CupAnimMgr;
class Image;
class LanguageLabel;
class Text;

/// The scoreboard of a team battle, with the own team on the left. When it has opened, a banner reveals the trophies
/// won or lost, and hands its cup over to the trophy panel.
class GameOverPanel2 : public Scoreboard {
public:
    void GameOver(const Msg::GameOver& mgo) override;
    void Share() override;
    void EndUiAnim() override;

private:
    REFLECT(GameOverPanel2, Scoreboard,
            Fields(LeftResult, RightResult, LeftWord, RightWord, VictorySpr, FailureSpr, Score1, Score2, Symbol,
                   ShareBtn, CupPanel, CupPanelIcon, CupPanelText, CupIcon, CAM));

    void OnCreate() override;

    void AddPlayer(const Entry& entry, const Msg::GameOver& mgo);
    void ShowScores(bool isWin, bool isLoss);
    void ShowResult(bool isWin, bool isLoss);
    void NoteTrophies(const Msg::BattleRecord& own);
    void CupBeginMove();
    void ShowCupPanel();

    Ref<Image> LeftResult;
    Ref<Image> RightResult;
    Ref<LanguageLabel> LeftWord;
    Ref<LanguageLabel> RightWord;
    Shared<Sprite> VictorySpr;
    Shared<Sprite> FailureSpr;
    Ref<Text> Score1;
    Ref<Text> Score2;
    Ref<Node> Symbol;
    Ref<Node> ShareBtn;

    Ref<AlphaGroup> CupPanel;
    Ref<Node> CupPanelIcon;
    Ref<Text> CupPanelText;
    /// The cup that flies from the banner to `CupPanelIcon`.
    Ref<Node> CupIcon;
    Ref<CupAnimMgr> CAM;

    bool NeedScoreAnim = false;
};
