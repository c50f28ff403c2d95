#pragma once

#include "engine/core/Shared.h"
#include "ui/battle/results/GameOverStep.h"

#include <array>

class AlphaGroup;
class ScoreboardRow;
class Sprite;
struct PVPPlayer;

/// The base of the first game-over step: two columns of players that slide in, while the camera turns to the sky.
class Scoreboard : public GameOverStep {
public:
    void Show() override;

    /// Goes to the menu without fetching the player's data anew.
    void Exit();
    /// Puts a report button on every other player's row, for good.
    void Prosecution();
    virtual void Share();

    // The events of the opening clip

    void BeginUiAnim();
    void ShowBg();
    void ListFadeIn();
    virtual void EndUiAnim();

protected:
    enum Column { Left, Right };

    /// A record, and its player's entry in the roster.
    struct Entry {
        Shared<PVPPlayer> Player;
        const Msg::BattleRecord* Record = nullptr;
    };

    /// Leaves out the records of players who are not in the roster.
    static std::vector<Entry> EntriesOf(const Msg::GameOver& mgo);

    /// Adds a filled row at the foot of a column, clear and to the side until `ListFadeIn`.
    Ref<ScoreboardRow> AddRow(Column column, const Entry& entry, int64_t roomId);

    void PoseForPicture(bool isPosing) override;

    Shared<Sprite> MyRecordBg;
    Ref<Node> ProsecutionBtn;

private:
    REFLECT(Scoreboard, GameOverStep,
            Fields(Bg, Records, LeftItem, RightItem, MyRecordBg, RankSprs, ProsecutionBtn, OpeningClip),
            Actions(Exit, Prosecution, Share, BeginUiAnim, ShowBg, ListFadeIn, EndUiAnim));

    void ShrinkToFit();
    Task<> ListFade(Column column);
    Task<> CamAnim();

    Ref<AlphaGroup> Bg;
    Ref<Node> Records;
    Ref<Node> LeftItem;
    Ref<Node> RightItem;
    /// The badges of the arenas.
    std::vector<Shared<Sprite>> RankSprs;
    std::string OpeningClip;

    std::array<std::vector<Ref<ScoreboardRow>>, 2> rduis;
    bool NeedShowProsecutionBtn = false;
};
