#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Shared.h"
#include "ui/battle/results/GameOverStep.h"

class AlphaGroup;
class Image;
class LanguageLabel;
class ShipExpUI;
class Sprite;
class Text;

/// The last game-over step: reveals what the battle brought, one thing after another, and offers more gold for an
/// advert. It also adds the trophies, the pass points and the win to the player's record.
class GameOverPanel1 : public GameOverStep {
public:
    void GameOver(const Msg::GameOver& mgo) override;
    void Show() override;
    void Continue() override;

    /// The event of the opening clip that starts the reveal.
    void ShowBox();

    void ReceiveExtraReward();
    void ShowBpScoreDes();
    void ShowDiamondItemDes();

private:
    REFLECT(GameOverPanel1, GameOverStep,
            Fields(Items, Btn, AdBtn, ExtraGold, Cheer, ShipBg, BoxIcon, BoxName, BoxTextBg, RedTextBg, BoxSprs,
                   TipsText, MVPTag, MVPBack, ScoreText, BpScoreText, BpScoreIcon, BpScoreName, HelpIcon, MatchPointSpr,
                   ExpText, ClanBattleGemText, CurrencyIcon, TipsText2, ClanTokenSpr, DiamonItem, AddDiamondNum,
                   MaxTips, Progress),
            Actions(ShowBox, ReceiveExtraReward, ShowBpScoreDes, ShowDiamondItemDes));

    /// The order of `Items`.
    enum Item { ChestItem, CupItem, PointsItem, ExpItem, CurrencyItem };

    void OnCreate() override;

    // Filling (GameOverPanel1Fill.cpp)
    void FillPoints(const Msg::BattleRecord& record);
    void FillCurrency(const Msg::BattleRecord& record);
    void FillDiamonds(const Msg::BattleRecord& record);
    void FillChest(const Msg::BattleRecord& record, bool isBest);
    static int DiamondLimit();
    /// Whether the chest store had no slot for the chest of this battle.
    static bool WasStoreFull(const Msg::BattleRecord& record);

    Task<> IShowBox(Ref<Node> item, float delayTime, bool isLast);
    void ShowBtn();
    Task<> IShowShip();
    void ShowRules(std::string_view rules, std::vector<std::string> params);

    Task<> IReceiveExtraRewardB();
    void ExplainPermissions(const std::string& text, const Ref<Node>& parent, Callback<> goOn);
    void AdLoadResult(bool success);
    void AdCompleteCallback();
    Task<> IReceiveExtraRewardE();

    std::vector<Ref<Node>> Items;
    Ref<AlphaGroup> Btn;
    Ref<AlphaGroup> AdBtn;
    Ref<LanguageLabel> ExtraGold;
    /// Shown with the chest.
    Ref<Node> Cheer;
    Ref<ShipExpUI> ShipBg;

    Ref<Image> BoxIcon;
    Ref<LanguageLabel> BoxName;
    Ref<Image> BoxTextBg;
    Shared<Sprite> RedTextBg;
    /// By quality.
    std::vector<Shared<Sprite>> BoxSprs;
    /// Says that the chest slots are full.
    Ref<Node> TipsText;
    Ref<Node> MVPTag;
    Ref<Node> MVPBack;

    Ref<Text> ScoreText;
    Ref<Text> BpScoreText;
    Ref<Image> BpScoreIcon;
    Ref<LanguageLabel> BpScoreName;
    Ref<Node> HelpIcon;
    Shared<Sprite> MatchPointSpr;
    Ref<Text> ExpText;

    /// Gold, or the tokens of a clan battle; `TipsText2` says which.
    Ref<Text> ClanBattleGemText;
    Ref<Image> CurrencyIcon;
    Ref<LanguageLabel> TipsText2;
    Shared<Sprite> ClanTokenSpr; ///< the picture of the gems that a clan battle pays

    Ref<Node> DiamonItem;
    Ref<Text> AddDiamondNum;
    Ref<Node> MaxTips;
    Ref<Text> Progress;

    bool HasExtraReward = false;
    int RewardGold = 0;
    int BoxQuality = 0;

    /// While the advert is asked for or loads, the panel cannot be left.
    TaskHandle askingForAdvert;
    bool isAdvertLoading = false;
    bool IsLock() const { return askingForAdvert || isAdvertLoading; }
};
