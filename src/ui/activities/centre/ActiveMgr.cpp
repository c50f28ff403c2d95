/*
 * Sorts the operator's notices and the running events into titles for three tabs, and shows what
 * the chosen title stands for. BuildTitles runs on creation and fills the lists that the later
 * lookups index. A tab change goes through SetCurTag and ChangeTag, a title change through
 * SetCurIndex and ChangeIndex, which shows a text, a list of pictures or a panel made from a
 * template. Activities and events are told apart by their title text alone. Showing an
 * announcement marks it as seen in GameData::SavedNotices, from which the dots are worked out.
 */
#include "ui/activities/centre/ActiveMgr.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Parse.h"
#include "engine/scene/Register.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecycledList.h"
#include "platform/plugin/MorvanePlugin.h"
#include "ui/activities/topup/TopUpMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"

#include <ctime>

REGISTER(ActiveMgr);

namespace {

/// The notices' content types.
constexpr int TextNotice = 0;
constexpr int PictureNotice = 1;

constexpr int LastNewSignIndex = 7;
constexpr int LastTimeLimitSignIndex = 6;
constexpr float NoticeWidth = 1031;
constexpr float NoticeLeastHeight = 836;

bool IsSeen(int type, const std::string& id) {
    const auto& seen = GameData::SavedNotices.at(type);
    return std::ranges::find(seen, id) != seen.end();
}

// Testing first keeps each id in the list once, however often its notice is shown.
void MarkSeen(int type, const std::string& id) {
    if (!IsSeen(type, id)) {
        GameData::SavedNotices.at(type).push_back(id);
    }
}

/// The title that an activity's custom text holds between double braces, up to the last pair on its line.
std::string BracedTitle(const std::string& custom) {
    const size_t open = custom.find("{{");
    if (open == std::string::npos) {
        return "";
    }
    const size_t lineEnd = custom.find('\n', open);
    const std::string line = custom.substr(open, lineEnd == std::string::npos ? std::string::npos : lineEnd - open);
    // Searching from the end lets a title finish with a line mark: in "{{Sea{n}}}" the last pair
    // starts at 8, which leaves "Sea{n}" and so "Sea" with a line break.
    const size_t close = line.rfind("}}");
    if (close == std::string::npos || close < 2) {
        return "";
    }
    std::string title = line.substr(2, close - 2);
    for (size_t at = title.find("{n}"); at != std::string::npos; at = title.find("{n}", at + 1)) {
        title.replace(at, 3, "\n");
    }
    return title;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string EventTitle(std::string_view key, const std::string& parameter = {}) {
    return LanguagesTool::ConvertKey(key, {parameter});
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool IsNewPlayerScoreDue() {
    // The index counts the tiers already received and records start at 1, so after 2 tiers record
    // 3 is tested. Past the last tier there is no record and nothing is due.
    const auto next = CfgMgr::GetRecordById<Config::new_player_score>(GameData::NewPlayerScoreReceiveIndex + 1);
    return next && GameData::MyPlayerInfo->bestScore >= next->need_score();
}

} // namespace

// Finds the panel from the title's words in the current language, so the keys here must be the
// ones that BuildEventTitles uses. Titles built with a time are matched by containment, because
// the text compared here is built without that time. Whatever matches nothing counts as the
// anniversary, so a new event needs its own test before the last return.
ActiveMgr::Hosted ActiveMgr::HostedOf(const std::string& title) {
    if (title == EventTitle("new_sign_title")) {
        return Hosted::NewSign;
    }
    if (Contains(title, EventTitle("time_limit_sign_title"))) {
        return Hosted::TimeLimitSign;
    }
    if (Contains(title, EventTitle("top_up_short_title"))) {
        return Hosted::TopUp;
    }
    if (title == EventTitle("bp_active_title")) {
        return Hosted::BpActive;
    }
    if (title == EventTitle("new_player_score_title")) {
        return Hosted::NewPlayerScore;
    }
    return Hosted::Anniversary;
}

std::string ActiveMgr::getTimeString(const std::string& timeStamp) {
    const auto seconds = TryParse<std::int64_t>(timeStamp);
    if (!seconds) {
        return "";
    }
    const auto moment = static_cast<std::time_t>(*seconds);
    std::tm local{};
    localtime_r(&moment, &local);
    // tm_mon counts from 0, hence the 1 added: the fifth of March gives "03.05".
    return fmt::format("{:02}.{:02}", local.tm_mon + 1, local.tm_mday);
}

void ActiveMgr::OnCreate() {
    Ins = this;
    // The titles must exist before a tab is chosen, since both FirstTab and ChangeTag read them.
    BuildTitles();
    SetCurTag(FirstTab());
}

void ActiveMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &ActiveMgr::BackMain});
}

void ActiveMgr::OnDestroy() {
    Ins = nullptr;
    // A tap on a title marks its notice without saving, so this call follows the marks made since
    // the last tab change.
    GameData::SaveNotice();
}

void ActiveMgr::BuildTitles() {
    // One list of titles for each panel; the at() calls below throw if the layout has fewer panels
    // than there are tabs.
    Titles.assign(Panels.size(), {});
    NoticeList.clear();
    ActiveMap.clear();
    for (const Nerio::NoticeInfo& notice : MorvanePlugin::Instance()->GameNotices) {
        if (notice.content_type == PictureNotice) {
            std::string title = BracedTitle(notice.msg_custom);
            if (title.empty()) {
                // Without a braced title the dates serve as one, so untitled pictures that run
                // over the same days end up under the same title.
                title = LanguagesTool::ConvertKey("active_date_title",
                                                  {getTimeString(notice.start_time), getTimeString(notice.end_time)});
            }
            // Pictures with the same title share one entry. The test has to come before the line
            // that adds to ActiveMap, which would create the key and keep the title out of the
            // list.
            if (!ActiveMap.contains(title)) {
                Titles.at(Activities).push_back(title);
            }
            ActiveMap[title].push_back(notice);
        } else if (notice.content_type == TextNotice) {
            // The title and the notice are added together, so one index serves both lists in
            // GetNotice and CheckHasNew.
            Titles.at(Announcements).push_back(notice.msg_title);
            NoticeList.push_back(notice);
        }
    }
    BuildEventTitles();
    Btns.at(Events)->GetNode()->SetActive(!Titles.at(Events).empty());
}

void ActiveMgr::BuildEventTitles() {
    std::vector<std::string>& events = Titles.at(Events);
    if (GameData::NewSignIndex <= LastNewSignIndex) {
        events.push_back(EventTitle("new_sign_title"));
    }
    if (GameData::TimeLimitSignIndex >= 0 && GameData::TimeLimitSignIndex <= LastTimeLimitSignIndex) {
        events.push_back(EventTitle("time_limit_sign_title", GameData::TimeLimitSignTimeStr));
    }
    if (!GameData::TopUpHasReceivedState.empty() && Unlocks::ArenaLevel() >= Unlocks::Thresholds()->shop()) {
        events.push_back(EventTitle("top_up_short_title", GameData::TopUpTimeStr));
    }
    // The index of the next tier counts from 0: with 5 tiers, 0 to 4 show the event and 5 means
    // that all have been received.
    const int scoreTiers = CfgMgr::GetTable<Config::new_player_score>()->records_size();
    if (GameData::NewPlayerScoreReceiveIndex >= 0 && GameData::NewPlayerScoreReceiveIndex < scoreTiers &&
        GameData::NewPlayerScoreEndTime > DateTime::Now()) {
        events.push_back(EventTitle("new_player_score_title"));
    }
    if (GameData::AnniversaryInfo) {
        events.push_back(EventTitle("anniversary_title", GameData::AnniversaryInfo->activetime()));
    }
    if (GameData::BpActiveEndTime > DateTime::Now()) {
        events.push_back(EventTitle("bp_active_title"));
    }
}

// Opens on the events when one of them has something to collect, otherwise on the activities.
// Announcements come first only when there are no activities; with neither, the activities tab
// opens and shows its empty tip.
int ActiveMgr::FirstTab() const {
    const DateTime now = DateTime::Now();
    const bool hasEventDue = GameData::NewSignNextTime <= now || GameData::TimeLimitSignNextTime <= now ||
                             GameData::TopUpCanReceive() ||
                             (GameData::AnniversaryInfo && GameData::AnniversaryInfo->token() > 0);
    if (!Titles.at(Events).empty() && hasEventDue) {
        return Events;
    }
    if (Titles.at(Activities).empty() && !Titles.at(Announcements).empty()) {
        return Announcements;
    }
    return Activities;
}

// The tab is stored before ChangeTag runs, because ChangeIndex, CheckEmpty and GetTitle read
// curTag and not the argument.
void ActiveMgr::SetCurTag(int tag) {
    curTag = tag;
    ChangeTag(tag);
}

void ActiveMgr::SetCurIndex(int index) {
    curIndex = index;
    ChangeIndex(index);
}

void ActiveMgr::BtnOnclick(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    SetCurTag(index);
}

void ActiveMgr::ChangeTag(int tag) {
    for (int i = 0; i < std::ssize(Panels); ++i) {
        Panels[i]->SetActive(i == tag);
    }
    for (int i = 0; i < std::ssize(Btns); ++i) {
        // The open tab's button is switched off, so a tap cannot build the same tab again.
        Btns[i]->SetInteractable(i != tag);
        Btns[i]->GetNode()->Find("Lit")->SetActive(i == tag);
        if (const Ref<Text> label = Btns[i]->GetNode()->Find<Text>("Text")) {
            label->SetColor(i != tag ? UnSelectColor : Color::White);
        }
    }
    curIndex = 0;
    // Runs before the title list is shown: the first announcement is then already marked as seen
    // when its cell asks CheckHasNew for a dot.
    ChangeIndex(0);
    TitleListView->Show(static_cast<int>(Titles.at(curTag).size()));
    CheckEmpty();
    GameData::SaveNotice(tag == Announcements ? TextNotice : PictureNotice);
    // Comes last, so that the announcement just shown no longer lights the tab's dot.
    CheckDot();
}

void ActiveMgr::CheckEmpty() {
    EmptyTips->UpdateValue(curTag == Activities ? "[[no_has_active]]" : "[[no_has_notice]]");
    EmptyTips->GetNode()->SetActive(Titles.at(curTag).empty());
}

void ActiveMgr::CheckDot() {
    Btns.at(Activities)->GetNode()->Find("Dot")->SetActive(false);
    const auto& notices = MorvanePlugin::Instance()->GameNotices;
    Btns.at(Announcements)->GetNode()->Find("Dot")->SetActive(std::ranges::any_of(notices, [](const auto& notice) {
        return notice.content_type == TextNotice && !IsSeen(TextNotice, notice.msg_id);
    }));
}

void ActiveMgr::ChangeIndex(int index) {
    const std::vector<std::string>& titles = Titles.at(curTag);
    if (titles.empty()) {
        // ChangeTag has just switched this panel on; with no titles it goes off again and leaves
        // the room to the empty tip.
        if (curTag != Events) {
            Panels.at(curTag)->SetActive(false);
        }
        return;
    }
    if (curTag == Announcements) {
        const Nerio::NoticeInfo* notice = GetNotice(index);
        if (!notice) {
            return;
        }
        MarkSeen(TextNotice, notice->msg_id);
        // Operators write their colour runs with escaped brackets, and close them with "&lt;color&gt;".
        const std::string body =
            Replaced(Replaced(Replaced(notice->msg_content, "&lt;color&gt;", "</color>"), "&lt;", "<"), "&gt;", ">");
        NoticeContent->SetText(body);
        // The height is measured after the text is set. A text of 500 still gets 836, one of 1200
        // gets its full 1200.
        NoticeContent->GetNode()->Parent()->Get<Rect>()->SetSize(
            {NoticeWidth, std::max(NoticeContent->PreferredHeight(), NoticeLeastHeight)});
        NoticeContent->GetRect()->SetAnchoredPosition(Vec2(0));
    } else if (curTag == Activities) {
        const auto found = ActiveMap.find(GetTitle(index));
        ActiveListView->Show(found == ActiveMap.end() ? 0 : static_cast<int>(found->second.size()));
    } else {
        // The panel of the former event goes first, or the two would lie on top of each other. It
        // also goes when the events tab is opened again, so that its panel is made anew.
        if (SignObj) {
            SignObj->Destroy();
        }
        static const std::map<Hosted, std::string> Templates{
            {Hosted::NewSign, "Scenes/NewSignPanel"},
            {Hosted::TimeLimitSign, "Scenes/TimeLimitSignPanel"},
            {Hosted::TopUp, "Scenes/TopUpPanel"},
            {Hosted::BpActive, "Scenes/BpActivePanel"},
            {Hosted::NewPlayerScore, "Scenes/NewPlayerScorePanel"},
            {Hosted::Anniversary, "Scenes/AnniversaryPanel"},
        };
        // Every Hosted value needs an entry in the map above, as at() throws for one that is
        // missing.
        const std::string& path = Templates.at(HostedOf(GetTitle(index)));
        // A name before "::" is never looked up as a variable, so this calls the function in the
        // Templates scope and not the map of the same name.
        if (Templates::Exists(path)) {
            const Ref<Node> original = Resources::Load(path);
            SignObj = original->Instantiate(Panels.at(Events));
            SignObj->SetLocalPosition(Vec3(0));
            // Of the hosted panels, just the one that carries a TopUpMgr needs this call after it
            // is made.
            if (const Ref<TopUpMgr> topUp = SignObj->Get<TopUpMgr>()) {
                topUp->Init(false);
            }
        }
    }
}

std::string ActiveMgr::GetTitle(int index) const {
    const std::vector<std::string>& titles = Titles.at(curTag);
    return index >= 0 && index < std::ssize(titles) ? titles[index] : "";
}

// The pointer leads into NoticeList, so it holds only until BuildTitles fills that list again.
const Nerio::NoticeInfo* ActiveMgr::GetNotice(int index) const {
    return index >= 0 && index < std::ssize(NoticeList) ? &NoticeList[index] : nullptr;
}

// The index picks a picture within the selected title, not a title; null covers a title without
// pictures as well as an index out of range.
const Nerio::NoticeInfo* ActiveMgr::GetActive(int index) const {
    const auto found = ActiveMap.find(GetTitle(curIndex));
    if (found == ActiveMap.end() || index < 0 || index >= std::ssize(found->second)) {
        return nullptr;
    }
    return &found->second[index];
}

bool ActiveMgr::CheckHasNew(int index) const {
    if (index < 0 || index >= std::ssize(Titles.at(curTag))) {
        return false;
    }
    if (curTag == Announcements) {
        return !IsSeen(TextNotice, NoticeList.at(index).msg_id);
    }
    if (curTag == Activities) {
        const auto found = ActiveMap.find(GetTitle(index));
        // One unseen picture is enough to mark the whole title.
        return found != ActiveMap.end() && std::ranges::any_of(found->second, [](const auto& notice) {
                   return !IsSeen(PictureNotice, notice.msg_id);
               });
    }
    const DateTime now = DateTime::Now();
    switch (HostedOf(GetTitle(index))) {
    case Hosted::NewSign:
        return GameData::NewSignNextTime <= now;
    case Hosted::TimeLimitSign:
        return GameData::TimeLimitSignNextTime <= now;
    case Hosted::TopUp:
        return GameData::TopUpCanReceive();
    case Hosted::BpActive:
        // This panel has no state here that could call for a dot.
        return false;
    case Hosted::NewPlayerScore:
        return IsNewPlayerScoreDue();
    case Hosted::Anniversary:
        return GameData::AnniversaryInfo && GameData::AnniversaryInfo->token() > 0;
    }
    return false;
}

void ActiveMgr::RefreshTitle() {
    TitleListView->RefreshCells();
}

void ActiveMgr::BackMain() {
    Audio::Play(SoundMgr::ButtonOff);
    GetNode()->Destroy();
    MenuMgr::Ins->ChangeToMain(false);
}
