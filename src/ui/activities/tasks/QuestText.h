#pragma once

#include <string>
#include <vector>

class LanguageLabel;

namespace Msg {
class DailyTask;
}

/// The text of a task of kind `kind`: by its `param` (a ship, a captain or a variant, 0 for none) and its target.
namespace QuestText {

void Show(LanguageLabel& label, int kind, int param, int condition);

/// The text of a day's task: its own for the daily ones, the rule above by its kind for the battle tasks.
void ShowDailyTask(LanguageLabel& label, const Msg::DailyTask& task);

} // namespace QuestText
