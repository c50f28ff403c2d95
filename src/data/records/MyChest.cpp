/*
 * Fills a chest from the server's message and looks up its quality for the player's arena level at
 * that moment; merging again updates the same chest.
 */
#include "data/records/MyChest.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/ServerValues.h"

#include <algorithm>

namespace {

/// A chest that the tables do not know still has to be drawn, so it gets the lowest quality.
int QualityOf(int boxId) {
    const auto row = CfgMgr::GetRecordById<Config::chest>(boxId);
    if (!row || row->quality().empty()) {
        return 1;
    }
    // The arena level picks the entry, held within the list: with 5 qualities, level 8 takes index
    // 4.
    return row->quality(std::clamp(GameData::MyArenaLv(), 0, row->quality_size() - 1));
}

} // namespace

Shared<MyChest> MyChest::ParseMsg(const Msg::BattleChest& message) {
    const auto chest = MakeShared<MyChest>();
    chest->MergeMsg(message);
    return chest;
}

void MyChest::MergeMsg(const Msg::BattleChest& message) {
    Idx = message.idx();
    BoxId = message.quality();
    Quality = QualityOf(BoxId);
    Arena = message.arena();
    State = message.state();
    CorrectOpenTime(message.remaintime());
    // While unlocking, remaintime is what is left and not the full length.
    if (State != Unlocking) {
        OpenNeed = message.remaintime();
    }
    Mvp = message.mvp();
    AdOpenTimes = GameConfig::IsSupportAd ? message.adopentimes() : 0;
}

void MyChest::CorrectOpenTime(int remainTime) {
    OpenTime = SecondsFromNow(remainTime);
}
