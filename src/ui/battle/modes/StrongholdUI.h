#pragma once

#include "ui/battle/modes/ModeWidget.h"

class Image;
class LanguageLabel;

/// The stronghold's display: both scores, who holds the zone, how far its capture has come, and a line on what to do.
class StrongholdUI : public ModeWidget {
public:
    /// From 0 to 1, whichever team is capturing.
    static float CaptureShare();

    Tween PlayOverAnim(int winTeam) override;

    /// The capture, in the colour of the team that is making it.
    Ref<Image> FlagProcess;

    void OnStart() override;
    void OnFrame() override;

private:
    REFLECT(StrongholdUI, ModeWidget,
            Fields(Flag1, Flag2, FlagProcess, SelfEmpty, SelfFull, SelfProcess, EnemyEmpty, EnemyFull, EnemyProcess,
                   LockIcon, Tips));

    /// Whether the zone is open.
    bool CheckUnlock();
    void UpdateState();
    void UpdateIn();
    void UpdateProcess();
    void UpdateEndPhase(int ownScore);
    std::string_view HolderLine() const;
    void SetFlagsWaving(bool waving);

    Ref<Node> Flag1;
    Ref<Node> Flag2;
    Ref<Node> SelfEmpty;
    Ref<Node> SelfFull;
    Ref<Text> SelfProcess;
    Ref<Node> EnemyEmpty;
    Ref<Node> EnemyFull;
    Ref<Text> EnemyProcess;
    Ref<Node> LockIcon;
    Ref<LanguageLabel> Tips;

    /// The holder and the `InZone` value that are shown.
    int lastState = 0;
    int lastIn = 0;
    /// The score at which the end phase begins.
    int LastTime = 0;
    Tween flagWave;
    Tween TipsAnim;
};
