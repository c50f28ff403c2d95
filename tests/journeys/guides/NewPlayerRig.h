#pragma once

#include "tests/journeys/guides/MenuGuideRig.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// A new player on the program's own list of guides, who plays by taps only: he skips the tutorials, closes what
/// greets him, does what each menu guide asks, and wins the battles that he sails. Whatever stops him fails the test,
/// with what he did last.
class NewPlayerRig : public MenuGuideRig {
public:
    explicit NewPlayerRig(const RigSettings& settings = {}, const AccountChange& prepare = {});

    /// Logs in, skips the first battle, and names himself.
    void StartANewAccount();
    /// Plays on in the menu and in battle until `isDone` holds in the menu with nothing over it; a battle is sailed
    /// only when nothing else is left to do.
    void PlayOnUntil(const std::function<bool()>& isDone, int mostBattles);
    /// Plays on the same way until a menu guide stands at that step, and leaves the step to the test.
    void PlayOnUntilTheGuideIsAt(int step, int mostBattles);
    /// The first time that the dialog shows, he taps that control in it instead of what he would.
    void TapOnceIn(const std::string& dialog, const std::string& control) { tapsOnce[dialog] = control; }
    /// The menu stands open to the player: no guide, dialog, panel, count or overlay over it.
    bool IsMenuFree() const;

    /// What he did, in order.
    const std::vector<std::string>& Journal() const { return journal; }
    int Battles() const { return battles; }

private:
    /// One thing that the player sees to do; false when there was none.
    bool DoWhatIsAsked();
    void DoWhatTheGuideAsks();
    void CloseDialog(const Ref<Node>& dialog);
    /// Takes what the dialog gives, if it gives something now.
    void ClaimIn(const Ref<Node>& dialog);
    void LeavePanel();
    void SailAndWin();
    void WinTheBattle();
    void SkipTheTraining();
    void Note(std::string what);
    [[noreturn]] void Stuck(const std::string& where);

    std::map<std::string, std::string> tapsOnce;
    std::vector<std::string> journal;
    int battles = 0;
};
