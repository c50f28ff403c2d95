/*
 * Shows a clan mate's request for ship parts and lets the player give one. Init reads the
 * comma-separated content, looks up the limits and rewards for the ship's quality, and starts a
 * timer for the request's end. A press goes through Donate to IDonate, which updates the local
 * counts once the server has answered. CheckDonateTime switches the widget between giving and
 * resting, following the player's CanDonate time.
 */
#include "ui/clan/donations/GuildChatAskForItemUI.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyShip.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "rules/Donations.h"
#include "ui/clan/chat/ClanBoard.h"
#include "ui/clan/donations/ShipPartsNeed.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(GuildChatAskForItemUI);

namespace {

constexpr std::string_view RemainingTask = "remaining";
constexpr std::string_view ProgressColor = "#6EEE0FFF";
// The adventure's quest of giving parts to clan mates; the daily tasks of giving ordinary and rare parts.
constexpr int GiveQuestKind = 27;
constexpr int GiveOrdinaryTask = 3;
constexpr int GiveRareTask = 4;

// Only the first number is coloured, as in a green 3 before "/10".
std::string ProgressOf(int have, int need) {
    return fmt::format("<color={}>{}</color>/{}", ProgressColor, have, need);
}

} // namespace

// The order is asker, ship, module, wanted, given, own gifts: "Bob,12,2,10,3,1" asks for 10 parts
// of module 2 of ship 12, with 3 given, 1 of them by this player. Fewer than six fields, or a
// number that does not parse, gives no result; extra fields are ignored.
std::optional<GuildChatAskForItemUI::Fields> GuildChatAskForItemUI::Read(const std::string& content) {
    const std::vector<std::string> fields = Split(content, ',');
    if (fields.size() < 6) {
        return std::nullopt;
    }
    const auto ship = TryParse<int>(fields.at(1));
    const auto module = TryParse<int>(fields.at(2));
    const auto wanted = TryParse<int>(fields.at(3));
    const auto given = TryParse<int>(fields.at(4));
    const auto ownGifts = TryParse<int>(fields.at(5));
    if (!ship || !module || !wanted || !given || !ownGifts) {
        return std::nullopt;
    }
    return Fields{fields.at(0), *ship, *module, *wanted, *given, *ownGifts};
}

// Content that cannot be read, or a ship without a config row, leaves everything but the id as it
// was, and no timer is started.
void GuildChatAskForItemUI::Init(std::int64_t id, const std::string& content) {
    Id = id;
    const std::optional<Fields> fields = Read(content);
    const auto row = fields ? CfgMgr::GetRecordById<Config::ships>(fields->Ship) : nullptr;
    if (!row) {
        return;
    }
    if (Name) {
        Name->SetLiteral(fields->Asker);
    }
    ShipId = fields->Ship;
    const int quality = row->quality();
    const Config::donate::Record& rules = *CfgMgr::Settings<Config::donate>();
    Score = Rules::Donations::ScoreOf(rules, quality);
    RewardContribution = Rules::Donations::RewardOf(rules, quality);
    ShipName->UpdateValue(row->name());
    ShipName->GetText()->SetColor(ShipPartsNeed::ByQuality(Name1Colors, quality));
    IconBg->SetSprite(ShipPartsNeed::ByQuality(AttrBgSprs, quality));
    PiceName->GetText()->OutlineColor = ShipPartsNeed::ByQuality(Name2OutlineColors, quality);
    // The cap depends on both the ship's quality and the player's own arena. DonateNum starts from
    // the count in the content and is raised here after each successful gift.
    MaxDonateNum = Rules::Donations::AtArena(Rules::Donations::GiftCaps(rules, quality), GameData::MyArenaLv());
    DonateNum = fields->OwnGifts;
    PartType = fields->Module;
    switch (PartType) {
    case Msg::MT_Horns:
        PiceName->UpdateValue("[[ram]]");
        Icon->SetSprite(RamSpr);
        break;
    case Msg::MT_Cannon:
        PiceName->UpdateValue("[[cannon]]");
        Icon->SetSprite(AttrSprs.at(1));
        break;
    case Msg::MT_Armor:
        PiceName->UpdateValue("[[armor]]");
        Icon->SetSprite(AttrSprs.at(0));
        break;
    default:
        Icon->SetSprite(ShipResources::GetShipSubGunSprByType(row->type(), row->sub_batch()));
        PiceName->UpdateValue(GameData::GetSubStrByType(row->type(), row->sub_batch()));
        break;
    }
    ShowProgress(fields->Given, fields->Wanted);
    SetSelfProgress();
    CheckDonateTime();
    if (const Shared<MyClanChat> entry = GameData::ClanChats.ValueOr(Id)) {
        // A request lasts quest_dur seconds from its sending. With 600 allowed and 100 gone, the
        // task sleeps 500.5 seconds; the extra half aims the rebuild just past the end.
        const DateTime end = entry->sendAt + Duration::FromSeconds(rules.quest_dur());
        Start(IDestory(static_cast<float>(GameData::GetNowTimeSpanSec(end)) + 0.5f));
    }
}

// Takes over only the given and wanted counts. The player's own gifts stay as counted locally, and
// unreadable content changes nothing.
void GuildChatAskForItemUI::UpdateProgress(const std::string& content) {
    if (const std::optional<Fields> fields = Read(content)) {
        ShowProgress(fields->Given, fields->Wanted);
    }
}

void GuildChatAskForItemUI::ShowProgress(int given, int wanted) {
    // A request for zero parts shows an empty bar instead of dividing by zero.
    ProgressBar->SetFill(wanted > 0 ? static_cast<float>(given) / static_cast<float>(wanted) : 0.0f);
    ProgressText->SetText(ProgressOf(given, wanted));
    // True when one more gift would fill the request: with 9 of 10 given it is true, with 8 it is
    // false.
    NeedWait = given + 1 >= wanted;
}

int GuildChatAskForItemUI::OwnPieces() const {
    const Shared<MyShip> ship = GameData::AllShips.ValueOr(ShipId);
    return ship ? ShipPartsNeed::Held(*ship, PartType) : 0;
}

// Looks only at pieces and the cap, not at the rest time, so CheckDonateTime has to run after it
// to put a resting button back.
void GuildChatAskForItemUI::SetSelfProgress() {
    if (!SelfProgressText || !Btn) {
        return;
    }
    const Shared<MyShip> ship = GameData::AllShips.ValueOr(ShipId);
    const int need = ship ? ShipPartsNeed::Needed(*ship) : 0;
    const int pieces = OwnPieces();
    // Pressable and enabled in look are two things. A player with pieces who has reached the cap
    // sees the disabled sprite but can still press, and Donate then tells him the limit.
    Btn->SetInteractable(pieces > 0);
    SetBtnEnable(pieces >= 1 && DonateNum < MaxDonateNum);
    SelfProgressText->SetText(ProgressOf(pieces, need));
}

void GuildChatAskForItemUI::SetBtnEnable(bool enable) {
    if (const Ref<Image> look = Btn->GetNode()->Get<Image>()) {
        look->SetSprite(enable ? NormalSpr : DisableSpr);
    }
}

void GuildChatAskForItemUI::CheckDonateTime() {
    if (!Btn) {
        return;
    }
    // Less than a whole second left no longer counts as resting.
    const bool resting = GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->CanDonate) >= 1;
    if (!resting) {
        const int pieces = OwnPieces();
        Btn->SetInteractable(pieces > 0);
        SetBtnEnable(pieces >= 1 && DonateNum < MaxDonateNum);
    } else {
        Btn->SetInteractable(false);
    }
    if (RemainingTime) {
        RemainingTime->GetNode()->SetActive(resting);
    }
    if (SelfProgressText) {
        SelfProgressText->GetNode()->SetActive(!resting);
    }
    if (SelfProgressRow) {
        SelfProgressRow->SetActive(!resting);
    }
    // Stopping the old countdown first keeps at most one running under this tag, however often the
    // check is called. A new one starts only while the widget is active in the scene.
    StopTask(RemainingTask);
    if (resting && GetNode()->ActiveInScene()) {
        Start(IRemaining(), RemainingTask);
    }
}

Task<> GuildChatAskForItemUI::IRemaining() {
    while (true) {
        // Read again on each frame, so a CanDonate time that changes meanwhile is followed.
        const int left = GameData::GetNowTimeSpanSec(GameData::MyPlayerInfo->CanDonate);
        if (left <= 0) {
            break;
        }
        if (RemainingTime) {
            RemainingTime->SetText(GameData::GetRemainingTime(left));
        }
        co_await NextFrame();
    }
    // The check stops this task, which runs on to its end here.
    CheckDonateTime();
}

// The boards are rebuilt as a whole when the time is up; this widget does not remove itself.
Task<> GuildChatAskForItemUI::IDestory(float dur) {
    co_await Seconds(dur);
    ClanBoard::RebuildRequestsEverywhere();
}

void GuildChatAskForItemUI::Donate() {
    if (DonateNum < MaxDonateNum) {
        Audio::Play(SoundMgr::ButtonOn);
        Start(IDonate());
        return;
    }
    MenuMgr::Ins->ShowPromptDialog("[[donate_max]]", 1)->SetParams({std::to_string(MaxDonateNum)});
    Audio::Play(SoundMgr::ErrorSound);
}

Task<> GuildChatAskForItemUI::IDonate() {
    // Takes NeedWait as it stands before the request is sent, and lives until this coroutine ends,
    // so it also spans the wait in AfterDonation.
    const ClanBoard::GiftUnderWay gift(NeedWait);
    std::optional<LoadingGuard> loading;
    loading.emplace();
    const Msg::DonateA::Rlt result = co_await MainClient::Ins->Donate(Id);
    // Ends the loading guard as soon as the reply is in; otherwise it would last through
    // AfterDonation as well.
    loading.reset();
    if (result == Msg::DonateA::Err_NotExist) {
        // The request no longer exists on the server. The boards are rebuilt only if the entry was
        // still held locally.
        if (GameData::ClanChats.erase(Id) > 0) {
            ClanBoard::RebuildRequestsEverywhere();
        }
    } else if (result == Msg::DonateA::Success) {
        MyPlayer& player = *GameData::MyPlayerInfo;
        player.donateCnt += Score;
        MenuMgr::Ins->ShowTips("[[add_contribution_tips]]", {std::to_string(RewardContribution)});
        ++DonateNum;
        SetSelfProgress();
        const Shared<Msg::Adventure> quest = GameData::CurAdventure;
        const auto questRow = quest ? CfgMgr::GetRecordById<Config::adventure>(quest->id()) : nullptr;
        // The current adventure may be absent or of another kind; its progress moves only for the
        // quest of giving parts.
        if (questRow && questRow->quest_type() == GiveQuestKind) {
            quest->set_progress(quest->progress() + 1);
        }
        MenuMgr::Ins->CheckAchiDot();
        const int quality = ShipPartsNeed::QualityOf(ShipId);
        // Quality 1 counts for the ordinary task and 2 for the rare one; other qualities advance
        // neither.
        if (quality == 1 || quality == 2) {
            GameData::UpdateTaskProgress(quality == 1 ? GiveOrdinaryTask : GiveRareTask, 1);
        }
        co_await ClanBoard::AfterDonation(NeedWait);
    }
    // Runs after every result, failures included, so the button ends up matching the current rest
    // time, pieces and cap.
    CheckDonateTime();
}
