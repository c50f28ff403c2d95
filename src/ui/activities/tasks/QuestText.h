#pragma once

#include <string>
#include <vector>

class LanguageLabel;

/// The text of a task of kind `kind`: by its `param` (a ship, a captain or a variant, 0 for none) and its target.
namespace QuestText {

void Show(LanguageLabel& label, int kind, int param, int condition);

} // namespace QuestText
