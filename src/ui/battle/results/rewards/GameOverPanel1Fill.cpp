/*
 * Turns the result of a battle into the contents of the reward panel and adds it to the player's
 * local data. GameOver looks up the player's own record, credits it, and hands it to the Fill
 * methods, which set texts and pictures and decide which items are active. That choice, together
 * with RewardGold, HasExtraReward and BoxQuality, is what the later reveal and the advert work
 * from. It must run once for a result, because the credit is added to what is there.
 */
#include "battle/flow/Battle.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/account/AttributionMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/AdvertGold.h"
#include "ui/battle/results/GameOverBMgr.h"
#include "ui/battle/results/Results.h"
#include "ui/battle/results/rewards/GameOverPanel1.h"
#include "ui/battle/results/rewards/ShipExpUI.h"
#include "ui/common/language/LanguageLabel.h"

namespace {

constexpr int ChestSlots = 4;

/// The id of the chest that is named "chest1".
constexpr int FirstBattleChest = 3;

void Credit(const Msg::BattleRecord& record, bool isWin) {
    MyPlayer& player = *GameData::MyPlayerInfo;
    player.score += record.cup();
    // The best score follows gains and never drops: from 100 with a best of 120, a gain of 30
    // makes both 130, and a loss of 12 then leaves 118 and 130.
    player.bestScore = std::max(player.bestScore, player.score);
    player.winTimes += isWin ? 1 : 0;
    // Without pass data there is nothing to add the points to.
    if (GameData::BPInfo) {
        GameData::BPInfo->set_curscore(GameData::BPInfo->curscore() + record.bpscore());
    }
}

} // namespace

void GameOverPanel1::GameOver(const Msg::GameOver& mgo) {
    const bool isWin = Results::IsWin(mgo);
    const Msg::BattleRecord* own = Results::RecordOf(mgo, Battle::MyId());
    // An empty record stands in when the result has none for this player, so the steps that follow
    // need no null check. Points and diamonds are filled only from a real record.
    const Msg::BattleRecord& record = own != nullptr ? *own : Msg::BattleRecord::default_instance();
    Credit(record, isWin);

    ScoreText->SetText(Results::Change(record.cup()));
    ExpText->SetText(Results::Gain(record.exp()));
    Items.at(ExpItem)->SetActive(record.exp() > 0);
    FillCurrency(record);
    if (own != nullptr) {
        FillPoints(record);
        FillDiamonds(record);
    }
    // A chest comes with a win alone; otherwise BoxQuality keeps its 0.
    if (isWin) {
        FillChest(record, mgo.mvpid() == Battle::MyId());
    }
}

void GameOverPanel1::FillPoints(const Msg::BattleRecord& record) {
    // An event match shows its own points in place of the pass points, and has neither the help
    // icon nor the ship.
    const bool isActiveMatch = record.matchscore() != Results::NoEventMatch;
    BpScoreText->SetText(Results::Gain(isActiveMatch ? record.matchscore() : record.bpscore()));
    HelpIcon->SetActive(!isActiveMatch);
    ShipBg->GetNode()->SetActive(!isActiveMatch);
    if (isActiveMatch) {
        BpScoreIcon->SetSprite(MatchPointSpr);
        BpScoreName->UpdateValue("[[result_match_points]]");
    } else {
        ShipBg->Fill(BattleInfo::Ins->MyInfo->ShipCfgId, record);
    }
}

void GameOverPanel1::FillCurrency(const Msg::BattleRecord& record) {
    const int clanGems = record.clanbattlerewardgem();
    // Gems of a clan battle take the place of gold: with 20 gems and 50 gold in the record,
    // RewardGold is 0 and the text reads "+20".
    RewardGold = clanGems > 0 ? 0 : record.rewardgold();
    Items.at(CurrencyItem)->SetActive(clanGems > 0 || RewardGold > 0);
    ClanBattleGemText->SetText(Results::Gain(clanGems > 0 ? clanGems : RewardGold));
    if (clanGems > 0) {
        CurrencyIcon->SetSprite(ClanTokenSpr);
        TipsText2->UpdateValue("[[currency_gems]]");
    }

    HasExtraReward = record.hasextrareward() && record.rewardgold() > 0;
    if (HasExtraReward) {
        const int rate = AdvertGold::Rate(CfgMgr::All());
        ExtraGold->Show(Results::Gain(AdvertGold::ExtraOf(CfgMgr::All(), RewardGold)), {std::to_string(rate)});
    }
}

void GameOverPanel1::FillDiamonds(const Msg::BattleRecord& record) {
    // A negative amount hides the item, while 0 still shows it with "+0".
    DiamonItem->SetActive(record.addgembyitem() >= 0);
    AddDiamondNum->SetText(Results::Gain(record.addgembyitem()));
    // The count gives way to the notice once the limit is reached: with a limit of 10, a count of
    // 7 shows "7/10" and a count of 10 shows the notice.
    const bool isAtLimit = record.todaygempick() >= DiamondLimit();
    MaxTips->SetActive(isAtLimit);
    Progress->GetNode()->SetActive(!isAtLimit);
    Progress->SetText(fmt::format("{}/{}", record.todaygempick(), DiamondLimit()));
}

void GameOverPanel1::FillChest(const Msg::BattleRecord& record, bool isBest) {
    const auto chest = CfgMgr::GetRecordById<Config::chest>(record.chestid());
    // A chest that the config does not know, or that lists no quality, leaves the item as it was
    // and BoxQuality at 0, so the reveal plays no chest sound.
    if (!chest || chest->quality().empty()) {
        return;
    }
    Items.at(ChestItem)->SetActive(true);
    // A level outside the list takes the nearest entry: with three qualities, level 5 reads the
    // last and a negative level the first.
    BoxQuality = chest->quality(Clamp(record.chestlv(), 0, chest->quality_size() - 1));
    // Qualities count from 1 and sprites from 0. With four sprites, quality 2 takes index 1, and
    // quality 7 is held to index 3.
    BoxIcon->SetSprite(BoxSprs.at(Clamp(BoxQuality, 1, static_cast<int>(BoxSprs.size())) - 1));
    // Chest ids start at 3 but the names at 1, so id 3 is "chest1" and id 5 is "chest3".
    BoxName->Show(fmt::format("[[chest{}]]", record.chestid() - FirstBattleChest + 1), {""});
    MVPTag->SetActive(isBest);
    MVPBack->SetActive(isBest);

    const bool isStoreFull = WasStoreFull(record);
    TipsText->SetActive(isStoreFull);
    if (isStoreFull) {
        BoxTextBg->SetSprite(RedTextBg);
    }
    AttributionMgr::SendEvent(isStoreFull ? AttributionMgr::DiscardBox : AttributionMgr::GetBox);
}

bool GameOverPanel1::WasStoreFull(const Msg::BattleRecord& record) {
    if (!GameOverBMgr::Ins) {
        // With no missed result being shown, the number of chests held decides: four or more leave
        // no slot for this one.
        return GameData::BattleChests.size() >= ChestSlots;
    }
    // A missed result comes after the login has fetched the chests, the one won here among them when it found a slot.
    // One that found none waits as the extra chest.
    return GameData::ExtraChest && GameData::ExtraChest->BoxId == record.chestid();
}

int GameOverPanel1::DiamondLimit() {
    // Read from the config at each call, which must hold a record for the diamond item.
    return CfgMgr::GetRecordById<Config::battle_item>(BattleItem::Diamonds)->max_num();
}
