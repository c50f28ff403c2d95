/*
 * Picks the language key and the parameters for a task's text. Daily tasks with ids 12 to 14 go
 * through the general rule in Show, by their battle kind; the others have a text of their own, so
 * id 11 uses "daily_quest_content11".
 */
#include "ui/activities/tasks/QuestText.h"

#include "config/CfgMgr.h"
#include "data/LanguagesTool.h"
#include "protocol/msg.pb.h"
#include "ui/common/language/LanguageLabel.h"

namespace {

constexpr int ShipQuest = 2;
constexpr int CaptainQuest = 4;
/// The tasks that name a kind of battle, whose text is that of the battle's quest.
constexpr int FirstBattleTask = 12;
constexpr int LastBattleTask = 14;

/// A ship's name holds a "[[key]]" reference.
std::string ShipName(int shipId) {
    const auto ship = CfgMgr::GetRecordById<Config::ships>(shipId);
    if (!ship) {
        return "";
    }
    const std::string& name = ship->name();
    const size_t open = name.find("[[");
    // If "[[" is missing, this search starts at npos and also finds nothing, so the check below
    // covers both.
    const size_t close = name.find("]]", open);
    if (open == std::string::npos || close == std::string::npos) {
        return name;
    }
    // For "[[ab]]", open is 0 and close is 4, which leaves the two characters "ab". Text around
    // the reference is dropped.
    return LanguagesTool::ConvertKey(name.substr(open + 2, close - open - 2));
}

} // namespace

void QuestText::Show(LanguageLabel& label, int kind, int param, int condition) {
    const std::string target = std::to_string(condition);
    if (param == 0) {
        label.Show(fmt::format("[[quest_content{}]]", kind), {target});
    } else if (kind == ShipQuest) {
        label.Show(fmt::format("[[quest_content{}]]", kind), {target, ShipName(param)});
    } else if (kind == CaptainQuest) {
        label.Show(fmt::format("[[quest_content{}]]", kind),
                   {target, LanguagesTool::ConvertKey(fmt::format("captain{}", param))});
    } else {
        // Other kinds have a text for each param: kind 3 with param 2 uses "quest_content3_2".
        label.Show(fmt::format("[[quest_content{}_{}]]", kind, param), {target});
    }
}

void QuestText::ShowDailyTask(LanguageLabel& label, const Msg::DailyTask& task) {
    if (task.id() < FirstBattleTask || task.id() > LastBattleTask) {
        label.Show(fmt::format("[[daily_quest_content{}]]", task.id()), {std::to_string(task.condition())});
    } else {
        Show(label, task.battletaskid(), task.param(), task.condition());
    }
}
